#pragma once

// All that a screen or a dialog is built from. docs/screens.md shows how.

#include "Base/Avatar.h"
#include "Base/BaseDialog.h"
#include "Base/BaseLayer.h"
#include "Base/Buttons.h"
#include "Base/EditText.h"
#include "Base/Elements.h"
#include "Base/GenericDialogs.h"
#include "Base/MultiColumnTableView.h"
#include "Base/NumberUtil.h"
#include "Base/PicturePacks.h"
#include "Base/PictureUtil.h"
#include "Base/TextUtil.h"
#include "Base/ToastCustom.h"
