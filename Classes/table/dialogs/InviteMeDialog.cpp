#include "table/dialogs/InviteMeDialog.h"

InviteMeDialog::InviteMeDialog(std::string text, Callback accept, Callback refuse, Callback refuseAll) {
  addPanel();
  addMessage(std::move(text));

  const auto answering = [this](Callback answer) { return handler(this, &BaseDialog::close, std::move(answer)); };
  const auto buttons = addButtons();
  buttons->addConfirm({265, ButtonRowY}, "Đồng ý", answering(std::move(accept)));
  buttons->addCancel({400, ButtonRowY}, "Từ chối", answering(std::move(refuse)));
  buttons->addCancel({535, ButtonRowY}, "Từ chối tất cả", answering(std::move(refuseAll)));
}
