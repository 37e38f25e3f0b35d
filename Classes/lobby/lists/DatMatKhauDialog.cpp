/*
 * Builds a panel with one input field of at most 15 characters, whose text is read when the choice
 * is confirmed, not before.
 */
#include "lobby/lists/DatMatKhauDialog.h"

namespace {
constexpr int MaxLength = 15;
}  // namespace

DatMatKhauDialog::DatMatKhauDialog(std::string title, std::string hint, std::function<void(const std::string&)> onOk)
    : BaseDialog({0, StandardTop}, {Canvas.width, StandardSize.height}) {
  addPanel();
  addTitle(std::move(title));
  const auto inputField = addLineField(std::move(hint), MaxLength);
  addChoice(closing([inputField, onOk = std::move(onOk)] { onOk(inputField->getText()); }), closing());
}
