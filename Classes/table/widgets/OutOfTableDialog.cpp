/*
 * Chooses the question by kind and shows it over two choices. Both close the dialog, but only the
 * first carries `onOk`.
 */
#include "table/widgets/OutOfTableDialog.h"

namespace {

std::string questionOf(OutOfTableDialog::Kind kind) {
  switch (kind) {
    case OutOfTableDialog::Kind::Leave: return "Bạn muốn rời bàn chơi?";
    case OutOfTableDialog::Kind::DeclareSam: return "Bạn chắc chắn muốn báo sâm?";
    case OutOfTableDialog::Kind::AllIn: return "Bạn có muốn tố tất cả?";
  }
  // Reached only by a value outside the enumeration.
  return "";
}

}  // namespace

OutOfTableDialog::OutOfTableDialog(Kind kind, Callback onOk) {
  addPanel();
  addMessage(questionOf(kind), 18, 175);
  addChoice(closing(std::move(onOk)), closing(), 160.5F);
}
