#pragma once

#include <functional>
#include <string_view>

#include "platform/render/Image.h"
#include "platform/scene/Object.h"

namespace kestrune {

/// How a model is photographed. The camera moves so that the model just fills the picture.
struct PictureSetup {
    int width = 256;
    int height = 256;
    float yaw = 35;    ///< degrees: 0 looks at the model's +z end, 90 at its +x side
    float pitch = 15;  ///< degrees above the horizon
    float fieldOfView = 22;
    float margin = 0.04f;  ///< free space at the tightest edges, as a share of the picture
    int quality = 2;       ///< of the meshes
};

/// A studio photograph of the active drawables at and below `subject`, on a transparent background. It may be taken in
/// the middle of other drawing, as in a texture's maker. With no GL context it is blank.
Image RenderPicture(const Object& subject, const PictureSetup& setup = {});

/// The same, of a subject that `build` fills in and that exists only for the picture.
Image RenderPicture(const std::function<void(Object& root)>& build, const PictureSetup& setup = {});

/// The same, of the model at a resource path, bare of the game's components.
Image RenderModelPicture(std::string_view path, const PictureSetup& setup = {});

}  // namespace kestrune
