#pragma once

#include <functional>

#include "Base/BaseDialog.h"

/// Three wheels on which the player picks a day from 2015 to the end of this year. It opens on today.
class DateDialog : public BaseDialog {
 public:
  using DateCallback = std::function<void(int day, int month, int year)>;

  /// `callback` may be empty.
  explicit DateDialog(DateCallback callback);

 private:
  class Wheel;

  Handle<Wheel> addWheel(std::string title, float left);
  void fitDaysToMonth();
  void onChoose();

  DateCallback callback_;
  Handle<Wheel> dayColumn_;
  Handle<Wheel> monthColumn_;
  Handle<Wheel> yearColumn_;
};
