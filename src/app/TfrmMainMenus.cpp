/*
 * Builds the main window's widgets, menus, tool bars and context menu, and connects each command
 * to a TfrmMain member. buildWindow runs buildMenus, buildToolBars and buildPopup first, then lays
 * out the tree, the scrollable screen panel, the preview stack and the notice bar. That order
 * matters because the tool bars and the popup look up menu actions by the object names buildMenus
 * gives them. Most commands reach their member through guarded, either directly or through
 * addAction. Tree items and Display submenu entries carry a page number in PageRole or in their
 * data, and the panel's opacity effect and fade-in group are created here for DisplayPage to
 * drive.
 */
#include "app/TfrmMain.h"

#include "app/DocumentMenus.h"
#include "app/DocumentPreview.h"
#include "app/NoticeBar.h"
#include "screens/ScreenEventFilter.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QSequentialAnimationGroup>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace scrivix {

namespace {

// Fixed width in pixels of the tree panel; buildWindow pins it with setFixedWidth, so only the
// screen side grows when the window is resized.
constexpr int kDesignedTreeWidth = 300;

// Looks the icon up in the desktop icon theme by its theme name and falls back to the current
// style's standard pixmap when the theme has none.
QIcon themeIcon(const char* name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QLatin1String(name), QApplication::style()->standardIcon(fallback));
}

} // namespace

// ---------------------------------------------------------------------------
// Building the window

void TfrmMain::buildWindow()
{
    // Menus come first because buildToolBars and buildPopup find actions such as actNew by object
    // name and would not find them if run earlier.
    buildMenus();
    buildToolBars();
    buildPopup();

    // Every layout here has zero margins and spacing, so the tree, the notice bar and the screen
    // sit edge to edge.
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_treePanel = new QWidget(central);
    m_treePanel->setObjectName(QStringLiteral("pnlTreeView"));
    auto* treeLayout = new QVBoxLayout(m_treePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(m_treePanel);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    treeLayout->addWidget(m_tree);
    m_treePanel->setFixedWidth(kDesignedTreeWidth);
    // Runs only after m_tree exists, because buildTree fills and connects that widget.
    buildTree();

    m_scroll = new QScrollArea(central);
    m_scroll->setObjectName(QStringLiteral("VertScrollBox1"));
    // With widgetResizable the panel follows the viewport's size, and scroll bars appear when the
    // loaded screen needs more room than the viewport gives.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The panel is created without a parent; setWidget below hands it to the scroll area.
    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("pnlMainForm"));
    // The right-click menu pops up at the global position of the click, using the same m_popup the
    // tree uses.
    m_panel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_panel, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        m_popup->popup(m_panel->mapToGlobal(pos));
    });
    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(16, 12, 16, 12);
    m_picture = new QLabel(m_panel);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setAlignment(Qt::AlignCenter);
    // The picture takes the panel's stretch; DisplayAPage hides it once a page is shown.
    panelLayout->addWidget(m_picture, 1, Qt::AlignCenter);
    m_scroll->setWidget(m_panel);

    // The preview of the documents takes the screen's place while it is shown.
    m_screenSide = new QStackedWidget(central);
    m_screenSide->setObjectName(QStringLiteral("stkScreenSide"));
    m_screenSide->addWidget(m_scroll);
    m_preview = new DocumentPreview(m_screenSide);
    m_screenSide->addWidget(m_preview);
    // Turns a member-function pointer into a slot that calls that member through guarded, so each
    // preview signal gets the same wrapping without a hand-written lambda.
    const auto previewCommand = [this](void (TfrmMain::*command)()) {
        return [this, command] { guarded([this, command] { (this->*command)(); }); };
    };
    // Going back to the screen is connected directly, not through guarded.
    connect(m_preview, &DocumentPreview::backRequested, this, &TfrmMain::leavePreview);
    connect(m_preview, &DocumentPreview::printRequested, this, previewCommand(&TfrmMain::previewPrint));
    // Both save signals share previewSave and differ only in the format string, pdf or docx.
    connect(m_preview, &DocumentPreview::savePdfRequested, this, [this] {
        guarded([this] { previewSave(QStringLiteral("pdf")); });
    });
    connect(m_preview, &DocumentPreview::saveDocxRequested, this, [this] {
        guarded([this] { previewSave(QStringLiteral("docx")); });
    });
    connect(m_preview,
            &DocumentPreview::openInWriterRequested,
            this,
            previewCommand(&TfrmMain::previewOpenInWriter));

    // The notice of blanks left before printing stands above the screen.
    auto* screenSide = new QVBoxLayout;
    screenSide->setContentsMargins(0, 0, 0, 0);
    screenSide->setSpacing(0);
    m_notice = new NoticeBar(central);
    screenSide->addWidget(m_notice);
    screenSide->addWidget(m_screenSide, 1);

    // The tree panel gets no stretch and the screen side gets 1, so extra window width all goes to
    // the screen side.
    layout->addWidget(m_treePanel);
    layout->addLayout(screenSide, 1);
    setCentralWidget(central);

    // The effect starts fully opaque and disabled, so the panel paints normally until DisplayPage
    // enables it and drops its opacity to zero.
    auto* effect = new QGraphicsOpacityEffect(m_panel);
    effect->setOpacity(1.0);
    effect->setEnabled(false);
    m_panel->setGraphicsEffect(effect);
    // Fade-in timeline: a 250 ms pause, then a 1750 ms fade from 0 to 1, which makes 2000 ms in
    // total, the totalDuration that finishFadeIn jumps to.
    m_fadeIn = new QSequentialAnimationGroup(this);
    m_fadeIn->addPause(250);
    auto* fade = new QPropertyAnimation(effect, "opacity", m_fadeIn);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(1750);
    m_fadeIn->addAnimation(fade);
    // Disabling the effect when the fade ends lets the panel paint without the opacity effect
    // again.
    connect(m_fadeIn, &QAbstractAnimation::finished, effect, [effect] { effect->setEnabled(false); });

    // Created last, once the window's widgets exist; DisplayPage hands it to the screen controls
    // and ClearPage switches it off while a screen is deleted.
    m_screenEvents = new ScreenEventFilter(*this, this);
}

// Adds a menu item with an optional shortcut; a non-null slot runs through guarded when triggered,
// and a null slot leaves the item disabled. The action is returned so callers can name it or keep
// it in a member.
QAction*
TfrmMain::addAction(QMenu* menu, const QString& text, const QKeySequence& shortcut, void (TfrmMain::*slot)())
{
    QAction* action = menu->addAction(text);
    action->setShortcut(shortcut);
    if (slot)
        connect(
            action, &QAction::triggered, this, [this, slot] { guarded([this, slot] { (this->*slot)(); }); });
    else
        action->setEnabled(false); // the command comes with its own dialogs
    return action;
}

void TfrmMain::buildMenus()
{
    // The object names set in this method are what buildToolBars and buildPopup search for, so
    // renaming one breaks those lookups.
    m_fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    addAction(m_fileMenu, QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N), &TfrmMain::NewClick)
        ->setObjectName(QStringLiteral("actNew"));
    addAction(m_fileMenu, QStringLiteral("Open"), QKeySequence(Qt::CTRL | Qt::Key_O), &TfrmMain::OpenClick)
        ->setObjectName(QStringLiteral("actOpen"));
    m_fileMenu->addSeparator();
    addAction(m_fileMenu, QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &TfrmMain::SaveFile)
        ->setObjectName(QStringLiteral("actSave"));
    addAction(m_fileMenu, QStringLiteral("Save As"), {}, &TfrmMain::SaveAsClick)
        ->setObjectName(QStringLiteral("actSaveAs"));
    m_fileMenu->addSeparator();
    addAction(
        m_fileMenu, QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P), &TfrmMain::PreviewPrint)
        ->setObjectName(QStringLiteral("actPrint"));
    addAction(m_fileMenu,
              QStringLiteral("Preview"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
              &TfrmMain::PreviewClick)
        ->setObjectName(QStringLiteral("actPreview"));
    addAction(m_fileMenu, QStringLiteral("Export PDF..."), {}, &TfrmMain::ExportPdfClick)
        ->setObjectName(QStringLiteral("actExportPdf"));
    addAction(m_fileMenu, QStringLiteral("Export Word (DOCX)..."), {}, &TfrmMain::ExportDocxClick)
        ->setObjectName(QStringLiteral("actExportDocx"));
    m_fileMenu->addSeparator();
    // Exit is connected straight to close rather than through addAction, so it is not wrapped in
    // guarded.
    QAction* exit = m_fileMenu->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("actExit"));
    // The separator is kept in a member; the recent-file entries follow it at the end of the File
    // menu.
    m_recentSeparator = m_fileMenu->addSeparator();
    // Creates all MaxRecentFiles entries up front, hidden and without text; each carries its index
    // in its data and its name, so entry 2 is mnuRecent2 and triggers ReOpenClick(2).
    for (int i = 0; i < Settings::MaxRecentFiles; ++i) {
        QAction* entry = m_fileMenu->addAction(QString());
        entry->setObjectName(QStringLiteral("mnuRecent%1").arg(i));
        entry->setData(i);
        entry->setVisible(false);
        connect(entry, &QAction::triggered, this, [this, i] { guarded([this, i] { ReOpenClick(i); }); });
        m_recentEntries.append(entry);
    }

    QMenu* display = menuBar()->addMenu(QStringLiteral("&Display"));
    display->setObjectName(QStringLiteral("mnuDisplay"));
    // Each category from DocumentMenus::displayMenu becomes a submenu, and each of its entries an
    // action whose data is the entry's page number.
    for (const DocumentCategory& category : DocumentMenus::displayMenu()) {
        QMenu* submenu = display->addMenu(QString::fromUtf8(category.text));
        for (const DocumentEntry& entry : category.entries) {
            QAction* action = submenu->addAction(QString::fromUtf8(entry.text));
            action->setData(entry.page);
            // The page is copied into a local so the lambda captures the number itself; these
            // actions call DisplayAPage without guarded.
            const int page = entry.page;
            connect(action, &QAction::triggered, this, [this, page] { DisplayAPage(page); });
        }
    }

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    // Kept so UpdateMenuItems can hide Insert Underline while no page is shown.
    m_mnuInsertUnderline = addAction(options,
                                     QStringLiteral("Insert Underline"),
                                     QKeySequence(Qt::CTRL | Qt::Key_L),
                                     &TfrmMain::InsertUnderlineClick);
    addAction(options,
              QStringLiteral("Insert Today"),
              QKeySequence(Qt::CTRL | Qt::Key_T),
              &TfrmMain::InsertTodayClick);
    options->addSeparator();
    // Override and Cancel Override both run OverrideCurrentField; they are kept as separate
    // members so each can be shown or hidden on its own.
    m_mnuOverride = addAction(options,
                              QStringLiteral("&Override"),
                              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V),
                              &TfrmMain::OverrideCurrentField);
    m_mnuCancelOverride = addAction(options,
                                    QStringLiteral("&Cancel Override"),
                                    QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U),
                                    &TfrmMain::OverrideCurrentField);
    m_mnuOverrideSeparator = options->addSeparator();
    addAction(options,
              QStringLiteral("Transfer Global Defaults"),
              QKeySequence(Qt::CTRL | Qt::Key_G),
              &TfrmMain::TransferGlobalsClick);
    addAction(options, QStringLiteral("Set Global Defaults"), {}, &TfrmMain::SetGlobalDefaults)
        ->setObjectName(QStringLiteral("mnuSetGlobalDefaults"));
    options->addSeparator();
    addAction(options, QStringLiteral("Modify Templates"), {}, &TfrmMain::ModifyTemplates)
        ->setObjectName(QStringLiteral("mnuModifyTemplates"));
    addAction(options, QStringLiteral("Check/Fix Template"), {}, &TfrmMain::mnuCheckTemplateClick);
    options->addSeparator();
    QMenu* locations = options->addMenu(QStringLiteral("Default File Locations"));
    // Text and shortcut for each Default File Locations entry; the Temporary RTF entry has an
    // empty shortcut.
    const struct
    {
        const char* text;
        QKeySequence shortcut;
    } locationEntries[] = {
        {"&SCX File Location", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F1)},
        {"&Template File Location", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F2)},
        {"Temporary RTF", {}},
    };
    // The bound 3 matches the three entries above, and the loop index, 0, 1 or 2, is what
    // DefaultFileLocation receives.
    for (int which = 0; which < 3; ++which) {
        QAction* action = locations->addAction(QString::fromUtf8(locationEntries[which].text));
        action->setShortcut(locationEntries[which].shortcut);
        connect(action, &QAction::triggered, this, [this, which] {
            guarded([this, which] { DefaultFileLocation(which); });
        });
    }
    // Ghost Prompts and Shrink Fonts are checkable; UpdateMenuItems sets their check marks from
    // m_settings.
    m_mnuGhostPrompts =
        addAction(options, QStringLiteral("Ghost Prompts"), {}, &TfrmMain::mnuGhostPromptsClick);
    m_mnuGhostPrompts->setCheckable(true);
    m_mnuShrinkFonts = addAction(options, QStringLiteral("Shrink Fonts"), {}, &TfrmMain::mnuShrinkFontsClick);
    m_mnuShrinkFonts->setCheckable(true);
    options->addSeparator();
    // Force Word and Force WordPad bypass addAction: each flips its own setting and refreshes the
    // menus through UpdateMenuItems, without guarded.
    m_mnuForceWord = options->addAction(QStringLiteral("Force Word"));
    m_mnuForceWord->setCheckable(true);
    connect(m_mnuForceWord, &QAction::triggered, this, [this] {
        m_settings.forceWord = !m_settings.forceWord;
        UpdateMenuItems();
    });
    m_mnuForceWordPad = options->addAction(QStringLiteral("Force WordPad"));
    m_mnuForceWordPad->setCheckable(true);
    connect(m_mnuForceWordPad, &QAction::triggered, this, [this] {
        m_settings.forceWordPad = !m_settings.forceWordPad;
        UpdateMenuItems();
    });
    // Kept so UpdateMenuItems can retitle it to Find Word: FOUND once a Word path is set.
    m_mnuFindWord = addAction(options, QStringLiteral("Find Word"), {}, &TfrmMain::FindWordClick);

    QMenu* window = menuBar()->addMenu(QStringLiteral("&Window"));
    // Minimize calls showMinimized directly, with Ctrl+M set on the returned action.
    QAction* minimize = window->addAction(QStringLiteral("Minimize"), this, &QWidget::showMinimized);
    minimize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    minimize->setObjectName(QStringLiteral("actMinimize"));
    window->addSeparator();
    addAction(window, QStringLiteral("Zoom"), {}, &TfrmMain::ZoomClick)
        ->setObjectName(QStringLiteral("actZoom"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    // ApplicationShortcut makes F1 work from any window of the application, not only while this
    // one is active.
    addAction(
        help, QStringLiteral("&Table of Contents"), QKeySequence(Qt::Key_F1), &TfrmMain::TableofContentsClick)
        ->setShortcutContext(Qt::ApplicationShortcut);
    addAction(help, QStringLiteral("&Manual"), {}, &TfrmMain::ManualClick);
    addAction(help, QStringLiteral("&About"), {}, &TfrmMain::AboutBoxClick);

    // Used as the sender when the program shows a page itself; never visible.
    auto* invisible = new QAction(QStringLiteral("mnuInvisible"), this);
    // Not added to any menu; parenting it to the window keeps it alive as long as the window.
    invisible->setObjectName(QStringLiteral("mnuInvisible"));
    invisible->setVisible(false);
}

void TfrmMain::buildToolBars()
{
    // Two fixed bars carry the same commands: the icon bar on top and, after the break, a
    // text-only bar.
    m_iconBar = addToolBar(QStringLiteral("Icons"));
    m_iconBar->setObjectName(QStringLiteral("pnlToolBar"));
    m_iconBar->setIconSize(QSize(28, 28));
    m_iconBar->setMovable(false);
    addToolBarBreak();
    m_labelBar = addToolBar(QStringLiteral("Commands"));
    m_labelBar->setObjectName(QStringLiteral("pnlCaptionButtonBar"));
    m_labelBar->setMovable(false);
    m_labelBar->setToolButtonStyle(Qt::ToolButtonTextOnly);

    // Finds a menu action by the object name buildMenus gave it, or null when no child has that
    // name.
    const auto actionNamed = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
    // A command either forwards to a menu action or runs its own function; with neither, its
    // buttons are disabled.
    struct Command
    {
        QString label;
        QIcon icon;
        std::function<void()> run;
        QAction* menuAction;
    };
    // Paste Globals is the only command with its own function; the others forward to File and
    // Options menu actions.
    const QList<Command> commands = {
        {QStringLiteral("New"),
         themeIcon("document-new", QStyle::SP_FileIcon),
         nullptr,
         actionNamed("actNew")},
        {QStringLiteral("Open"),
         themeIcon("document-open", QStyle::SP_DialogOpenButton),
         nullptr,
         actionNamed("actOpen")},
        {QStringLiteral("Save"),
         themeIcon("document-save", QStyle::SP_DialogSaveButton),
         nullptr,
         actionNamed("actSave")},
        {QStringLiteral("Print"),
         themeIcon("document-print", QStyle::SP_FileDialogDetailedView),
         nullptr,
         actionNamed("actPrint")},
        {QStringLiteral("Modify Templates"),
         themeIcon("accessories-text-editor", QStyle::SP_FileDialogContentsView),
         nullptr,
         actionNamed("mnuModifyTemplates")},
        {QStringLiteral("Paste Globals"),
         themeIcon("edit-paste", QStyle::SP_ArrowDown),
         [this] { TransferGlobalsClick(); },
         nullptr},
    };
    for (const Command& command : commands) {
        // Each command gets one button on each bar, so every command appears twice.
        for (QToolBar* bar : {m_iconBar, m_labelBar}) {
            QAction* action = bar->addAction(command.icon, command.label);
            action->setToolTip(command.label);
            if (command.menuAction) {
                // The enabled state is copied from the menu action once, when the button is made;
                // a click triggers the menu action, so the menu's guarded wrapping applies.
                action->setEnabled(command.menuAction->isEnabled());
                connect(action, &QAction::triggered, command.menuAction, &QAction::trigger);
            } else if (command.run) {
                const auto run = command.run;
                connect(action, &QAction::triggered, this, [this, run] { guarded(run); });
            } else {
                action->setEnabled(false);
            }
        }
    }
    // The override buttons start hidden and all run OverrideCurrentField, as the menu items of
    // those names do.
    const auto addOverrideButton = [this](QToolBar* bar, const QString& label, const QIcon& icon) {
        QAction* action = bar->addAction(icon, label);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, [this] { guarded([this] { OverrideCurrentField(); }); });
        return action;
    };
    m_toolOverride = addOverrideButton(
        m_iconBar, QStringLiteral("Override"), themeIcon("document-edit", QStyle::SP_DialogApplyButton));
    m_toolCancelOverride = addOverrideButton(
        m_iconBar, QStringLiteral("Cancel Override"), themeIcon("edit-undo", QStyle::SP_DialogCancelButton));
    // The text bar's override buttons get an empty icon.
    m_labelOverride = addOverrideButton(m_labelBar, QStringLiteral("Override"), {});
    m_labelCancelOverride = addOverrideButton(m_labelBar, QStringLiteral("Cancel Override"), {});
    // The override pictures pulse, so the preparer notices that the field in
    // focus can be overridden.
    for (QAction* action : {m_toolOverride, m_toolCancelOverride}) {
        // The pulse works on the icon bar's button widget, which widgetForAction can return only
        // because the action was added to that bar above.
        QWidget* button = m_iconBar->widgetForAction(action);
        auto* opacity = new QGraphicsOpacityEffect(button);
        button->setGraphicsEffect(opacity);
        auto* pulse = new QPropertyAnimation(opacity, "opacity", button);
        pulse->setStartValue(0.0);
        pulse->setEndValue(1.0);
        pulse->setDuration(2000);
        // Loop count -1 repeats the 2000 ms rise from transparent to opaque until the animation is
        // stopped.
        pulse->setLoopCount(-1);
        // Starting and stopping follow the action's visibility, so a hidden button does not keep
        // animating.
        connect(action, &QAction::visibleChanged, pulse, [pulse, action] {
            if (action->isVisible())
                pulse->start();
            else
                pulse->stop();
        });
    }
    // Refresh and Exit end both bars; Exit calls close directly, Refresh goes through guarded.
    for (QToolBar* bar : {m_iconBar, m_labelBar}) {
        QAction* refresh =
            bar->addAction(themeIcon("view-refresh", QStyle::SP_BrowserReload), QStringLiteral("Refresh"));
        connect(refresh, &QAction::triggered, this, [this] { guarded([this] { RefreshClick(); }); });
        QAction* exit = bar->addAction(themeIcon("application-exit", QStyle::SP_DialogCloseButton),
                                       QStringLiteral("Exit"));
        connect(exit, &QAction::triggered, this, &QWidget::close);
    }
    // Tool-bar buttons leave the current field its focus, as menus do.
    for (QToolBar* bar : {m_iconBar, m_labelBar}) {
        bar->setFocusPolicy(Qt::NoFocus);
        // Only the buttons that exist at this point are covered; a button added to a bar later
        // keeps its default focus policy.
        for (QWidget* button : bar->findChildren<QWidget*>())
            button->setFocusPolicy(Qt::NoFocus);
    }
}

void TfrmMain::buildPopup()
{
    // One context menu serves the panel and the tree; the Insert Underline and override items are
    // kept as members so they can be shown or hidden.
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("popMain"));
    m_popInsertUnderline = m_popup->addAction(
        QStringLiteral("Insert Underline"), this, [this] { guarded([this] { InsertUnderlineClick(); }); });
    m_popInsertUnderlineSeparator = m_popup->addSeparator();
    m_popOverride = m_popup->addAction(
        QStringLiteral("Override"), this, [this] { guarded([this] { OverrideCurrentField(); }); });
    // The popup's shortcuts differ from the Options menu: Override is Ctrl+E here and Ctrl+Alt+V
    // there, Cancel Override Ctrl+U here and Ctrl+Alt+U there.
    m_popOverride->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    m_popCancelOverride = m_popup->addAction(
        QStringLiteral("Cancel Override"), this, [this] { guarded([this] { OverrideCurrentField(); }); });
    m_popCancelOverride->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    m_popOverrideSeparator = m_popup->addSeparator();
    // The tree view commands are connected without guarded.
    m_popup->addAction(QStringLiteral("Expand Tree View"), this, &TfrmMain::ExpandTreeViewClick);
    m_popup->addAction(QStringLiteral("Collapse Tree View"), this, &TfrmMain::CollapseTreeViewClick);
    m_popup->addSeparator();
    // The File menu's own QAction objects are added, so text, shortcuts and enabled state are
    // shared with the menu.
    for (const char* name : {"actNew", "actOpen", "actSave", "actSaveAs"})
        m_popup->addAction(findChild<QAction*>(QLatin1String(name)));
    m_popup->addSeparator();
    // Preview/Print runs PreviewPrint, the same member as File > Print.
    m_popup->addAction(
        QStringLiteral("Preview/Print"), this, [this] { guarded([this] { PreviewPrint(); }); });
}

void TfrmMain::buildTree()
{
    m_tree->setHeaderHidden(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Positions from customContextMenuRequested on a tree are in its viewport's coordinates, so
    // the mapping starts from the viewport.
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        m_popup->popup(m_tree->viewport()->mapToGlobal(pos));
    });
    QFont font = m_tree->font();
    // A pixel size fixes the font at 17 px whatever the screen's DPI.
    font.setPixelSize(17);
    m_tree->setFont(font);

    // Every item stores a value in PageRole: entries hold their page number, the root and
    // categories hold NoPage, and the last item holds PreviewPrintItem; treeItemClicked branches
    // on these.
    m_treeRoot = new QTreeWidgetItem(m_tree, {QStringLiteral("Choose A Document")});
    m_treeRoot->setData(0, PageRole, NoPage);
    for (const DocumentCategory& category : DocumentMenus::tree()) {
        auto* categoryItem = new QTreeWidgetItem(m_treeRoot, {QString::fromUtf8(category.text)});
        categoryItem->setData(0, PageRole, NoPage);
        for (const DocumentEntry& entry : category.entries) {
            auto* item = new QTreeWidgetItem(categoryItem, {QString::fromUtf8(entry.text)});
            item->setData(0, PageRole, entry.page);
        }
    }
    auto* preview = new QTreeWidgetItem(m_treeRoot, {QStringLiteral("Preview & Print")});
    preview->setData(0, PageRole, PreviewPrintItem);
    // A click runs an item, Enter too (treeKeyDown); a double-click is no
    // second command, and the click alone opens and closes the categories.
    m_tree->setExpandsOnDoubleClick(false);
    // A click goes to treeItemClicked, which decides from PageRole whether to show a page, open
    // the preview or expand the item.
    connect(
        m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { treeItemClicked(item); });
}

} // namespace scrivix
