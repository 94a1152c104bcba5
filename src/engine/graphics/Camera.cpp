/*
 * Converts between world space and a camera's target pixels, and keeps the runtime's list of live
 * cameras in step with enabling and disabling. Both directions rest on PixelArea and HalfExtent,
 * so a change to either moves drawing and picking together.
 */
#include "engine/graphics/Camera.h"

#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/graphics/SceneView.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

Camera* Camera::Main() {
    for (Camera* camera : Runtime::Current().liveCameras)
        if (camera && !camera->targetTexture)
            return camera;
    return nullptr;
}

void Camera::OnEnable() {
    Runtime::Current().liveCameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Runtime::Current().liveCameras, this);
}

void Camera::Render() {
    if (!targetTexture)
        throw std::logic_error("The camera " + Owner().name + " has no target texture to render into");
    DrawCameraTarget(*this);
}

Rect Camera::PixelArea() const {
    const Vec2 size{targetTexture ? targetTexture->Size() : Screen::Size()};
    return Rect::Between(viewport.Min() * size, viewport.Max() * size);
}

float Camera::Aspect() const {
    const Rect area = PixelArea();
    // An empty viewport counts as square, which avoids dividing by a zero height.
    return aspect.value_or(area.IsEmpty() ? 1 : area.width / area.height);
}

Vec2 Camera::HalfExtent(float distance) const {
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Mat4 Camera::WorldToPixels() const {
    const Rect area = PixelArea();
    // A perspective view widens in proportion to distance, so its extent at distance 1 suffices;
    // the later division by w does the rest.
    const Vec2 scale = area.Size() / (2.f * HalfExtent(1));
    Mat4 projection{1};
    projection[0].x = scale.x;
    projection[1].y = scale.y;
    if (orthographic) {
        projection[3] = {area.Center(), 0, 1};
    } else {
        // Makes w the distance in front of the camera. With the centre at 400, a point at x 0 and
        // z 4 gives 1600 / 4 = 400.
        projection[2] = {area.Center(), 1, 1};
        projection[3] = Vec4{0};
    }
    const Transform& transform = GetTransform();
    // The conjugate inverts a rotation only while the quaternion has unit length.
    return projection *
           glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec4 homogeneous = WorldToPixels() * Vec4{world, 1};
    return {Vec2{homogeneous} / homogeneous.w, homogeneous.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect area = PixelArea();
    // The floor of half a pixel keeps the division finite for an empty area.
    const Vec2 fromCenter = (Vec2{screen} - area.Center()) / glm::max(area.Size() / 2.f, Vec2{0.5f});
    return GetTransform().Position() +
           GetTransform().TransformDirection({fromCenter * HalfExtent(screen.z), screen.z});
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearPlane});
    // Two points under the same pixel, one unit apart in depth, give the perspective direction.
    return {origin, orthographic ? GetTransform().Forward()
                                 : glm::normalize(ScreenToWorldPoint({screen, nearPlane + 1}) - origin)};
}

} // namespace engine
