#pragma once

#include <string>
#include <string_view>

#include "Base/EditText.h"

// The parts of the forms on which a player stakes or spends chips.

/// The look of a button with a caption in the regular font.
Handle<Node> plate(Picture picture, std::string caption, Color color = color::White, Size size = {140, 42});

/// A field for a number. Its keyboard still reaches the letters, so check what was typed with `isAllDigits`.
FieldSpec numberField(std::string hint, int digits, Picture background = picture::GoldField);
bool isAllDigits(std::string_view text);

/// Sets the text, and scales the label so that it keeps its proportions and is no wider than `room`.
void setFittedText(const Handle<Label>& target, std::string text, float room);

/// Adds two labels on one line, centred together on the canvas. Gives their width.
float addSideBySide(Node& parent, float y, const Handle<Label>& first, const Handle<Label>& second);
