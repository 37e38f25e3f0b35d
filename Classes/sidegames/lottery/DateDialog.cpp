/*
 * Lets the player pick a date on three wheels for day, month and year. Each wheel is a table that
 * keeps track of the row in its middle, snaps to it and reports when it changes. A change of month
 * or year refits the day wheel, so the date handed to the callback exists in its month. The wheels
 * open on today's date.
 */
#include "sidegames/lottery/DateDialog.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "Base/FormElements.h"
#include "Base/Ui.h"

namespace {

constexpr Rect Box{208, 0, 383, 240};
constexpr Size RowSize{90, 49};
constexpr float SlideDistance = 200;
constexpr float SlideSeconds = 0.25F;
constexpr int FirstYear = 2015;
constexpr int MonthsInYear = 12;

struct Date {
  int day;
  int month;
  int year;
};

Date today() {
  constexpr int TmBaseYear = 1900;
  const std::tm local = Util::localTime(Util::systemCurrentMilisecond());
  // A clock set before 2015 is lifted to that year, so the year wheel has at least one number.
  return {local.tm_mday, local.tm_mon + 1, std::max(local.tm_year + TmBaseYear, FirstYear)};
}

int getCountDate(int month, int year) {
  constexpr std::array Days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  constexpr int February = 2;
  // Dividing by four is enough for the years from 2015 to 2099.
  return Days[month - 1] + (month == February && year % 4 == 0 ? 1 : 0);
}

class WheelRow : public TableCell {
 public:
  WheelRow() : number_(add(boldLabel("", 24)).at({45, 24})) {}

  void show(std::string text, bool isChosen) {
    number_->setText(std::move(text));
    number_->setColor(isChosen ? color::White : Color{126, 39, 37});
  }

 private:
  Handle<Label> number_;
};

}  // namespace

/// A column of numbers, three rows high, that comes to rest with one of them in its middle.
class DateDialog::Wheel : public TableView {
 public:
  /// An endless wheel repeats its numbers; the other has a blank row at each end, so that each can reach the middle.
  enum class Ends { Endless, Blank };

  Wheel()
      : TableView({RowSize.width, 3 * RowSize.height},
                  TableSource::of<WheelRow>(
                      RowSize, [this] { return rows_; },
                      [this](WheelRow& row, int index) { row.show(textOf(index), index == middleRow_); })) {
    // Pulls the wheel straight when it stops between two rows.
    finishScroll = [this] { scrollTo(offsetFor(middleRow_)); };
  }

  /// Runs when the player has turned another number to the middle.
  Callback onChanged;

  /// Offers `first` to `last`, and stands on the one nearest to `chosen`.
  void setNumbers(int first, int last, int chosen, Ends ends) {
    constexpr int EndlessRows = 10000;
    didScroll = nullptr;  // the reload passes rows that nobody chose
    first_ = first;
    count_ = last - first + 1;
    ends_ = ends;
    rows_ = ends == Ends::Endless ? EndlessRows : count_ + 2;
    // Starts at a multiple of the count near the middle, so that numbers line up and there is room
    // to turn both ways. For 31 days that is 5000 / 31 * 31 = 4991; day 15 then stands in row
    // 5005, and 5005 % 31 + 1 gives 15 again.
    const int firstRow = ends == Ends::Endless ? EndlessRows / 2 / count_ * count_ : 1;
    // The clamp keeps the old choice where it can: 31 becomes 28 when only 28 days are offered.
    middleRow_ = firstRow + std::clamp(chosen, first, last) - first;
    reload();
    setOffset(offsetFor(middleRow_));
    didScroll = [this] { followOffset(); };
  }

  int chosen() const { return numberOf(middleRow_); }
  int count() const { return count_; }

 private:
  // A blank wheel has its first number in row 1, below the empty row 0.
  int numberOf(int row) const { return first_ + (ends_ == Ends::Endless ? row % count_ : row - 1); }

  std::string textOf(int row) const {
    const bool isBlank = ends_ == Ends::Blank && (row == 0 || row == rows_ - 1);
    return isBlank ? "" : std::to_string(numberOf(row));
  }

  int lastMiddleRow() const { return rows_ - 2; }
  // Offset 0 shows the last three rows, with row `rows_ - 2` in the middle. Each row before it
  // lies 49 lower, so the one just before has an offset of -49.
  Point offsetFor(int row) const { return {0, static_cast<float>(row - lastMiddleRow()) * RowSize.height}; }

  // The inverse of offsetFor, rounded to the nearest row: an offset of -60 gives one row before
  // the last. The clamp holds the choice when the wheel is dragged past an end.
  void followOffset() {
    const int nearest = lastMiddleRow() + static_cast<int>(std::lround(offset().y / RowSize.height));
    const int row = std::clamp(nearest, 1, lastMiddleRow());
    // The new row is stored before the refill, because the rows compare their index with it to
    // pick their colour.
    if (std::exchange(middleRow_, row) == row) return;
    refill();
    if (onChanged) onChanged();
  }

  Ends ends_ = Ends::Endless;
  int first_ = 1;
  int count_ = 1;
  int rows_ = 0;
  int middleRow_ = 0;
};

DateDialog::DateDialog(DateCallback callback)
    : BaseDialog({Box.x, Box.top()}, Box.size()), callback_(std::move(callback)) {
  // The shade is taller than the canvas by the slide distance, so it reaches the top even while
  // the dialog starts 200 below its place.
  add(colorBox(color::Black.withAlpha(120), {Canvas.width, Canvas.height + SlideDistance}));
  add(sprite(picture::DatePickerBoard)).anchored(anchor::BottomLeft).at(Box.origin());
  dayColumn_ = addWheel("Ngày", 245);
  monthColumn_ = addWheel("Tháng", 355);
  yearColumn_ = addWheel("Năm", 465);

  const auto [day, month, year] = today();
  dayColumn_->setNumbers(1, getCountDate(month, year), day, Wheel::Ends::Endless);
  monthColumn_->setNumbers(1, MonthsInYear, month, Wheel::Ends::Endless);
  yearColumn_->setNumbers(FirstYear, year, year, Wheel::Ends::Blank);
  // Connected after the wheels have their numbers, since the refit reads the month and the year.
  monthColumn_->onChanged = yearColumn_->onChanged = [this] { fitDaysToMonth(); };

  const auto buttons = addButtons();
  buttons->addRect({303, 27}, plate(picture::RedPlate, "Đồng ý"), withClick(this, &DateDialog::onChoose));
  buttons->addRect({487, 27}, plate(picture::RedPlate, "Huỷ bỏ"), closing());

  setY(-SlideDistance);
  run(action::moveTo(SlideSeconds, {0, 0}));
}

Handle<DateDialog::Wheel> DateDialog::addWheel(std::string title, float left) {
  add(label(std::move(title), 20)).at({left + RowSize.width / 2, 215}).unstretched();
  return addControl(make<Wheel>()).at({left, 48});
}

void DateDialog::fitDaysToMonth() {
  const int days = getCountDate(monthColumn_->chosen(), yearColumn_->chosen());
  // The day wheel is rebuilt only when the length of the month differs; going from March to May
  // leaves it as it stands. From 31 January to February 2023 it moves to 28.
  if (days != dayColumn_->count()) dayColumn_->setNumbers(1, days, dayColumn_->chosen(), Wheel::Ends::Endless);
}

void DateDialog::onChoose() {
  // Runs before the dialog closes, while the wheels can still be read.
  if (callback_) callback_(dayColumn_->chosen(), monthColumn_->chosen(), yearColumn_->chosen());
  close();
}
