/*
 * Builds the panel, the text and three buttons. Each answer passes through `closing`, so the
 * dialog itself keeps no record of what was chosen.
 */
#include "table/dialogs/InviteMeDialog.h"

InviteMeDialog::InviteMeDialog(std::string text, Callback accept, Callback refuse, Callback refuseAll) {
  addPanel();
  addMessage(std::move(text));

  const auto buttons = addButtons();
  buttons->addConfirm({265, ButtonRowY}, "Đồng ý", closing(std::move(accept)));
  buttons->addCancel({400, ButtonRowY}, "Từ chối", closing(std::move(refuse)));
  buttons->addCancel({535, ButtonRowY}, "Từ chối tất cả", closing(std::move(refuseAll)));
}
