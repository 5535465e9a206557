/*
 * Opens the dialog picked by a button's Tag. A bequest Tag opens the specific-bequest dialog and
 * renews the button's caption whether or not OK was pressed. A party-list Tag opens the party
 * dialog over the current page.
 */
#include "screens/DialogDispatch.h"

#include "dialogs/TfrmPartyID.h"
#include "dialogs/TfrmSpecBeqDlg.h"
#include "rules/PartyLists.h"
#include "screens/ScreenControl.h"

#include <QAbstractButton>

namespace scrivix {

bool DialogDispatch::run(QAbstractButton* button, TAnswer& store, int currentPageNo, QWidget* parent)
{
    if (!button)
        return false;
    const int tag = ScreenControl::tag(button);
    if (const int k = PartyLists::bequestFor(tag)) {
        TfrmSpecBeqDlg dialog(store, k, parent);
        const bool confirmed = dialog.exec() == QDialog::Accepted;
        button->setText(TfrmSpecBeqDlg::caption(store, k));
        return confirmed;
    }
    const PartyListParams* list = PartyLists::partyListFor(tag);
    // A negative page number means no page is on screen, so no party dialog opens.
    if (!list || currentPageNo < 0)
        return false;
    TfrmPartyID dialog(store, currentPageNo, *list, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace scrivix
