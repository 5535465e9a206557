/*
 * Writes small Designer-style .ui documents to a temporary page0.psf and loads each with
 * ScreenLoader::load. Layouts of known classes must produce a widget, and any other layout class
 * must be refused with a FileError naming it. Every document is built from the same fixed pieces,
 * so only the optional element before the widget and the layout element differ between cases.
 */
#include "screens/ScreenLoader.h"

#include "core/FileError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace scrivix;

// A screen whose layout class the loader does not know would crash it; such a
// file is refused by name, and the tags that only begin like a layout's pass.
TEST(ScreenLoader, RefusesALayoutOfAClassItDoesNotKnow)
{
    // An empty refusal means load must return a widget; otherwise the text must appear in the
    // thrown FileError's message, with the class quoted, and a missing class shown as "".
    const struct
    {
        const char* name;
        const char* beforeWidget;
        const char* layout;
        const char* refusal; // empty: the screen loads
    } cases[] = {
        {"a known layout", "", R"(<layout class="QVBoxLayout" name="v"/>)", ""},
        {"attributes in another order, single quotes",
         "",
         R"(<layout name='v'  class = 'QGridLayout'/>)",
         ""},
        {"designer's layout defaults before a known layout",
         R"(<layoutdefault spacing="6" margin="11"/>)",
         R"(<layout class="QVBoxLayout" name="v"/>)",
         ""},
        {"a mistyped class",
         "",
         R"(<layout class="QVBoxLa;yout" name="v"/>)",
         "unknown layout class \"QVBoxLa;yout\""},
        {"no class at all", "", R"(<layout name="v"/>)", "unknown layout class \"\""},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the same file; Truncate drops the previous case's longer content.
        const QString path = folder.filePath(QStringLiteral("page0.psf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(
            QByteArrayLiteral(R"(<?xml version="1.0" encoding="UTF-8"?><ui version="4.0"><class>s</class>)") +
            c.beforeWidget + QByteArrayLiteral(R"(<widget class="QWidget" name="s">)") + c.layout +
            QByteArrayLiteral("</widget></ui>"));
        file.close();
        QWidget parent;
        if (*c.refusal == '\0') {
            // The unique_ptr deletes the returned screen at the end of this statement, so no
            // widget from one case outlives it.
            EXPECT_NE(std::unique_ptr<QWidget>(ScreenLoader::load(path, &parent)).get(), nullptr);
            continue;
        }
        // In a refused case, load returning normally is itself a failure.
        try {
            ScreenLoader::load(path, &parent);
            ADD_FAILURE() << "the screen loaded";
        } catch (const FileError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.refusal)))
                << error.message().toStdString();
        }
    }
}
