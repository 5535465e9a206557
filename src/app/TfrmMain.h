#pragma once

#include "core/CalcScreen.h"
#include "core/Settings.h"
#include "platform/Folders.h"
#include "screens/ScreenHandlers.h"
#include "template/TemplateMerge.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QSequentialAnimationGroup;

namespace scrivix {

class DocumentConverter;
class DocumentLauncher;
class DocumentPreview;
class NoticeBar;
class OutputPrompts;
class ScreenEventFilter;
class TAnswer;
class UserPrompts;

// The main window: the document tree on the left, the input screen of the
// page on display on the right, menus and two tool bars above. It owns the
// client's answers and everything the user sees.
//
// Its work is kept in one file a concern: start-up, shut-down and the window
// commands (TfrmMain.cpp), building the menus, tool bars and tree
// (TfrmMainMenus.cpp), showing a page (TfrmMainPages.cpp), the field
// behaviours (TfrmMainFields.cpp), client files (TfrmMainClients.cpp) and
// documents and templates (TfrmMainDocuments.cpp).
class TfrmMain : public QMainWindow, public CalcScreen, public ScreenHandlers
{
    Q_OBJECT

public:
    // prompts and launcher may be null: dialogs ask, the desktop opens
    // documents. The window does not own them.
    explicit TfrmMain(const Folders& folders,
                      UserPrompts* prompts = nullptr,
                      DocumentLauncher* launcher = nullptr,
                      QWidget* parent = nullptr);
    ~TfrmMain() override;

    TAnswer& answers() { return *m_store; }
    int currentPageNo() const { return m_currentPageNo; }
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    const QString& currentFile() const { return m_currentFile; }
    // The user's client files, temporary and templates folders are those of the settings.
    const Settings& settings() const { return m_settings; }
    const Folders& folders() const { return m_folders; }
    double zoomFactor() const { return m_zoom; }
    QWidget* currentField() const { return m_currentField; }
    const QString& documentBuffer() const { return m_documentBuffer; }
    // The notice above the screen (the blanks Print found), or empty when none is shown.
    QString notice() const;
    // The preview of assembled documents, shown in place of the screen.
    DocumentPreview* preview() const { return m_preview; }
    bool isPreviewShown() const;
    // Where to save exports and which printer to use; null: the platform's dialogs.
    // The window does not own them.
    void setOutputPrompts(OutputPrompts* prompts);
    // Opens a client file as File > Open does, for a file named when the program starts.
    void openClientFile(const QString& path);
    // The folders Find Word searches.
    void setWordSearchRoots(const QStringList& roots) { m_wordSearchRoots = roots; }

    // Shows a document page as the tree and the Display menu do.
    void DisplayAPage(int pageNo);
    // Lets the fade-in of the screen finish at once.
    void finishFadeIn();

    // The calculation cycle's view of the screen.
    void Components2Answers() override;
    void Answer2Components() override;
    void UpdateMenuItems() override;
    void showWaitCursor() override;
    void showDefaultCursor() override;

    // The field handlers.
    void CalcOnExit(QWidget* field) override;
    void ScrollOnEnter(QWidget* field) override;
    void ControlChange(QWidget* field) override;
    void OverrideClick(QWidget* field) override;
    void CalloutDispatch(QWidget* helpButton) override;
    void DialogDispatch(QWidget* button) override;
    void showPopup(QWidget* field, const QPoint& globalPos) override;

public Q_SLOTS:
    void RefreshClick();
    void InsertTodayClick();
    void InsertUnderlineClick();
    void mnuGhostPromptsClick();
    void mnuShrinkFontsClick();
    void TransferGlobalsClick();
    void NewClick();
    void OpenClick();
    void ReOpenClick(int position);
    void SaveFile();
    void SaveAsClick();
    void DuplicateClick();
    void PreviewPrint();
    void PreviewClick();
    void ExportPdfClick();
    void ExportDocxClick();
    void ModifyTemplates();
    void mnuCheckTemplateClick();
    void FindWordClick();
    void ZoomClick();
    void AboutBoxClick();
    void TableofContentsClick();
    void ManualClick();
    void SetGlobalDefaults();
    void ExpandTreeViewClick();
    void CollapseTreeViewClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int NoPage = -1;
    static inline const QString UntitledFile = QStringLiteral("Untitled.scx");
    // What a tree item shows, and the item that runs Preview & Print.
    static constexpr int PageRole = Qt::UserRole;
    static constexpr int PreviewPrintItem = -2;

    void FormCreate();
    void FormShow();
    void buildWindow();
    void buildMenus();
    void buildToolBars();
    void buildTree();
    void buildPopup();
    QAction*
    addAction(QMenu* menu, const QString& text, const QKeySequence& shortcut, void (TfrmMain::*slot)());

    void DisplayPage(int pageNo);
    void ClearPage();
    void SelectPageTreeItem(int pageNo);
    void SetOverride(QObject* sender);
    void OverrideCurrentField();
    void fillRecentFiles();
    void treeItemClicked(QTreeWidgetItem* item);
    void DefaultFileLocation(int which);
    void applyZoom();
    bool KeyDown(QWidget* target, QKeyEvent* event);
    bool treeKeyDown(QKeyEvent* event);
    void newClient(bool fromOpen);
    void readDefaultAnswers();
    void UpdateMenuItems(QObject* sender);
    bool askToSave();
    void leaveCurrentField();
    void openClient(const QString& path);
    void showStartPicture();
    bool updateRecentFiles(const QString& path);
    void rememberRecentFile(const QString& path);
    std::optional<int> selectForm(int mode);
    // Every document checked in the selected-forms dialog, in page order.
    std::optional<QList<int>> selectForms(int mode);
    // The page on screen, or the documents chosen in the selected-forms dialog.
    std::optional<QList<int>> documentsToOutput();
    void noticeBlanks(const QList<int>& pages);
    DocumentConverter& converter();
    // The page's document written to the temporary folder for conversion.
    QString writeForConversion(int pageNo, const QString& name, QString* rtf = nullptr);
    void showPreview(const QList<int>& pages);
    void leavePreview();
    void previewPrint();
    void previewSave(const QString& format);
    void previewOpenInWriter();
    void exportDocuments(const QString& format);
    QString exportFilter(const QString& format) const;
    bool launch(const QString& folder, const QString& file);
    void applyWindowScale(double factor);
    void scrollTo(int y);
    // Runs a command; what escapes it is shown, never passed to the event loop.
    void guarded(const std::function<void()>& command);

    std::unique_ptr<TAnswer> m_store;
    Folders m_folders;
    Settings m_settings;
    std::unique_ptr<UserPrompts> m_ownPrompts;
    UserPrompts* m_prompts;
    std::unique_ptr<DocumentLauncher> m_ownLauncher;
    DocumentLauncher* m_launcher;
    TemplateMerge m_merge;
    std::unique_ptr<DocumentConverter> m_converter;
    std::unique_ptr<OutputPrompts> m_ownOutputPrompts;
    OutputPrompts* m_outputPrompts = nullptr;
    // The RTF of each previewed page as last converted, so a return to the
    // preview converts only what the preparer changed.
    QHash<int, QString> m_previewed;
    QString m_documentBuffer;
    int m_selectedForm = 0;
    QList<int> m_selectedForms;
    QStringList m_wordSearchRoots;

    int m_currentPageNo = -1;
    bool m_modified = false;
    QString m_currentFile = QStringLiteral("Untitled.scx");
    double m_zoom = 1.0;
    bool m_wordPresent = false;
    bool m_calcGuard = false;
    bool m_shown = false;
    QPointer<QWidget> m_currentField;

    QToolBar* m_iconBar = nullptr;
    QToolBar* m_labelBar = nullptr;
    QWidget* m_treePanel = nullptr;
    QTreeWidget* m_tree = nullptr;
    QTreeWidgetItem* m_treeRoot = nullptr;
    QScrollArea* m_scroll = nullptr;
    QStackedWidget* m_screenSide = nullptr;
    DocumentPreview* m_preview = nullptr;
    QWidget* m_panel = nullptr;
    QLabel* m_picture = nullptr;
    NoticeBar* m_notice = nullptr;
    QPointer<QWidget> m_screen;
    ScreenEventFilter* m_screenEvents = nullptr;
    QSequentialAnimationGroup* m_fadeIn = nullptr;
    QMenu* m_popup = nullptr;
    QMenu* m_fileMenu = nullptr;

    QAction* m_mnuInsertUnderline = nullptr;
    QAction* m_popInsertUnderline = nullptr;
    QAction* m_popInsertUnderlineSeparator = nullptr;
    QAction* m_mnuOverride = nullptr;
    QAction* m_mnuCancelOverride = nullptr;
    QAction* m_mnuOverrideSeparator = nullptr;
    QAction* m_popOverride = nullptr;
    QAction* m_popCancelOverride = nullptr;
    QAction* m_popOverrideSeparator = nullptr;
    QAction* m_toolOverride = nullptr;
    QAction* m_toolCancelOverride = nullptr;
    QAction* m_labelOverride = nullptr;
    QAction* m_labelCancelOverride = nullptr;
    QAction* m_mnuGhostPrompts = nullptr;
    QAction* m_mnuShrinkFonts = nullptr;
    QAction* m_mnuForceWord = nullptr;
    QAction* m_mnuForceWordPad = nullptr;
    QAction* m_mnuFindWord = nullptr;
    QAction* m_recentSeparator = nullptr;
    QList<QAction*> m_recentEntries;
};

} // namespace scrivix
