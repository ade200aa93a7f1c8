#pragma once

namespace kestrune {

/// While it lives, the shapes that are made have the fineness of a quality level, 0 to 2. Without one they are finest.
class DetailScope {
public:
    explicit DetailScope(int quality);
    ~DetailScope();
    DetailScope(const DetailScope&) = delete;
    DetailScope& operator=(const DetailScope&) = delete;

private:
    float outer_;
};

/// The fineness in force: 1 at the best quality, under 0.5 at the lowest.
float DetailFactor();

/// Whether bolts, wires and the like are worth their triangles.
inline bool WantsFineDetail() { return DetailFactor() > 0.5f; }

}  // namespace kestrune
