#pragma once

#include "Base/BaseLayer.h"
#include "shop/topup/ChargeModel.h"

/// The top-up panel for phone scratch cards. One serves all three providers, so a change of tab keeps what was typed.
class BoxNapTheLayer : public BaseLayer, public TextWatcher {
 public:
  BoxNapTheLayer();

  void setProvider(ChargeChannel provider) { provider_ = provider; }

 private:
  Handle<EditText> addCardField(float y, std::string hint, ReturnType returnType);
  void onReturn(EditText* field, ReturnType code) override;
  void onThuchienClicked();
  void onHuyClicked();

  Handle<EditText> code_;
  Handle<EditText> serial_;
  ChargeChannel provider_ = ChargeChannel::Vinaphone;
};
