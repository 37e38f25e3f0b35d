#pragma once

#include <string_view>

#include "Base/FormElements.h"
#include "Base/Ui.h"

/// What the three games have in common.
namespace sidegames {

inline constexpr std::string_view BetPendingText = "Vui lòng chờ server xử lý trước khi tiếp tục đặt cược.";
inline constexpr std::string_view CannotAffordBetText = "Tài khoản của bạn không đủ để đặt cược.";

inline constexpr float RuleWidth = 1.5F;

/// Dividing lines, placed by their lower-left corner.
Handle<Node> horizontalRule(Point corner, float length);
Handle<Node> verticalRule(Point corner, float length);
/// The look of a button that shows nothing.
Handle<Node> touchArea(Size size);
/// Cuts the label off after one line of that width.
Handle<Label> oneLine(const Handle<Label>& text, float width);
/// Grows the node by the factor and shrinks it back.
Action pulse(float seconds, float factor);

void refuse(std::string_view reason);

}  // namespace sidegames
