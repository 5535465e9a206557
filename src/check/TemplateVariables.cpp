/*
 * Scans template RTF text in one pass for answer variables, written as a slash, a kind character,
 * one to three digits and a closing slash. It also looks for slash sequences that start like a
 * variable but never close. Every slash is tried as a start, and line breaks between its
 * characters are skipped, as the merge skips them. TemplateMerge::kindOf decides which characters
 * are kind characters. Whole variables go to m_variables and suspicious ones to m_broken, each
 * with the line where its slash stands.
 */
#include "check/TemplateVariables.h"

#include "template/TemplateFile.h"
#include "template/TemplateMerge.h"

#include <algorithm>

namespace scrivix {

namespace {

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

TemplateVariables TemplateVariables::scan(const QString& rtf)
{
    TemplateVariables result;
    // Only '\n' counts as a line break here, so CRLF counts once. The outer loop visits every
    // character, so breaks inside a variable are still counted, and each entry records the line of
    // its opening slash.
    int line = 1;
    const qsizetype size = rtf.size();
    for (qsizetype p = 0; p < size; ++p) {
        const QChar c = rtf.at(p);
        if (c == QLatin1Char('\n'))
            ++line;
        if (c != QLatin1Char('/'))
            continue;
        // The characters after the slash, line breaks skipped.
        qsizetype q = p + 1;
        // next reads ahead through q only, without moving p, and returns a null QChar at the end
        // of the text, which ends the digit loop.
        const auto next = [&rtf, &q, size]() -> QChar {
            while (q < size && isLineBreak(rtf.at(q)))
                ++q;
            return q < size ? rtf.at(q++) : QChar();
        };
        const QChar kindCharacter = next();
        const int kind = TemplateMerge::kindOf(kindCharacter);
        if (kind < 0)
            continue;
        int digits = 0;
        int number = 0;
        bool closed = false;
        for (QChar d = next(); !d.isNull(); d = next()) {
            if (d == QLatin1Char('/') && digits > 0) {
                closed = true;
                break;
            }
            if (!isDigit(d) || digits == 3)
                break;
            number = number * 10 + (d.unicode() - '0');
            ++digits;
        }
        if (closed) {
            // Scanning goes on at p + 1, not after the variable, so the closing slash is tried as
            // a start too; it only counts if a kind character follows it.
            result.m_variables.append({kindCharacter, kind, number, line});
            continue;
        }
        // "/*" never stands in a template but as a variable; after another
        // kind character, only a digit, a brace or a control word makes it
        // look like one ("and/or 50%" does not).
        const QChar after = p + 2 < size ? rtf.at(p + 2) : QChar();
        const bool looksLikeOne = kindCharacter == QLatin1Char('*') || isDigit(after) ||
                                  after == QLatin1Char('{') || after == QLatin1Char('\\');
        if (looksLikeOne)
            result.m_broken.append({rtf.mid(p, 12)
                                        .replace(QLatin1Char('\r'), QLatin1Char(' '))
                                        .replace(QLatin1Char('\n'), QLatin1Char(' ')),
                                    line});
    }
    return result;
}

TemplateVariables TemplateVariables::read(const QString& path)
{
    return scan(TemplateFile::load(path));
}

bool TemplateVariables::prints(int answerNo) const
{
    // Any variable counts whatever its kind character, as long as its number is the answer's.
    return std::any_of(m_variables.begin(), m_variables.end(), [answerNo](const Variable& v) {
        return v.answerNo == answerNo;
    });
}

} // namespace scrivix
