#pragma once

#include "Base/BaseDialog.h"
#include "tests/support/TableTest.h"

/// The fixture of the tests of a table's dialogs.
class TableDialogTest : public TableTest {
 protected:
  static constexpr Point Outside{20, 150};

  /// Once the tick has run, no dialog is left and the table takes touches and Back.
  testing::AssertionResult tableIsLive() {
    tick();
    if (controller().current.get() != &table()) return testing::AssertionFailure() << "the table is not current";
    if (table().controlDisabled) return testing::AssertionFailure() << "the table is disabled";
    if (table().childByTag(tag::Cover)) return testing::AssertionFailure() << "the table is dimmed";
    if (player.find<BaseDialog>()) return testing::AssertionFailure() << "a dialog is open";
    return testing::AssertionSuccess();
  }
};
