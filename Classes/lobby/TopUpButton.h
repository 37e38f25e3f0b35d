#pragma once

#include "Base/Buttons.h"

/// The top-up button in the lower right corner of the lobby and of the lists.
Handle<BaseButton> addTopUpButton(ButtonManager& buttons, Callback onTap);

/// Makes that button shine on `screen` if the server has asked for it.
void markTopUpButton(Node& screen);
