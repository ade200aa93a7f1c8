#pragma once

#include "shop/chassis/KindPage.h"

namespace kestrune {

class ChassisCage : public KindPage {
public:
    ChassisCage();

    /// The body has three layouts of each cage in place of the three finishes.
    static bool HasSpecialCages();

private:
    void Describe(Gui& gui, const PartKind& kind) override;
    std::span<const std::string_view> OptionsOf(const PartKind& kind) const override;
};

class ChassisBars : public KindPage {
public:
    ChassisBars();

private:
    void Describe(Gui& gui, const PartKind& kind) override;
};

class ChassisSuspension : public KindPage {
public:
    ChassisSuspension();

private:
    void Describe(Gui& gui, const PartKind& kind) override;
};

}  // namespace kestrune
