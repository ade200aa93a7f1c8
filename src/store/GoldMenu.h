#pragma once

#include "carbuild/GarageSaves.h"
#include "platform/scene/Component.h"

namespace kestrune {

class Purchaser;

/// The store's pages "Cash" and "Gold". Being always on, it also runs the garage's autosave.
class GoldMenu : public Component, public GarageSaves {
public:
    /// Lives while the player is logged in.
    static inline Handle<Purchaser> PurchaseProcessor;

private:
    void OnFrame() override { SaveWhenDue(); }
};

}  // namespace kestrune
