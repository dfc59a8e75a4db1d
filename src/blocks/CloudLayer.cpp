/*
 * Builds a layer of five kinematic clouds in the theme's art and keeps it centred on the camera.
 * Create makes the layer with its CloudsController, adds the clouds as its children and lists them
 * in the controller; OnFrame then moves only the layer.
 */
#include "blocks/CloudLayer.hpp"

#include <string>

#include "blocks/CloudsController.hpp"
#include "blocks/cloudMovement.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace hop {
namespace {
// Spread over x -15 ... +15 of the layer and y 1 to 5, one of each look
// and the first again.
constexpr Vec2 CloudPlaces[CloudLayer::CloudCount] = {
    {-13.0f, 3.5f}, {-6.5f, 1.5f}, {0.5f, 4.5f}, {7.0f, 2.5f}, {13.5f, 4.0f}};
// The files are numbered _0 to _3, so the fifth cloud, i = 4, wraps to _0.
constexpr int CloudLooks = 4;
}  // namespace

GameObject& CloudLayer::Create(Scene& scene, const std::string& themeFolder) {
    // Only the open-air themes show clouds; the others keep the forest's,
    // hidden.
    const bool openAir =
        themeFolder == "forest" || themeFolder == "desert" || themeFolder == "snow" || themeFolder == "candy";
    const std::string folder = "sprites/world/clouds/" + (openAir ? themeFolder : std::string("forest")) + "_";
    GameObject& layer = scene.Create("CloudLayer");
    layer.Add<CloudLayer>();
    auto& controller = layer.Add<CloudsController>();
    for (int i = 0; i < CloudCount; ++i) {
        GameObject& cloud = scene.Create("cloud", &layer);
        cloud.SetLocalPosition(CloudPlaces[i]);
        cloud.Add<Rigidbody>(BodyType::Kinematic);
        const std::string look = folder + std::to_string(i % CloudLooks) + ".svg";
        cloud.Add<SpriteRenderer>(Sprite::Load(look), SortingOrder);
        cloud.Add<cloudMovement>();
        controller.clouds.push_back(Ref<GameObject>(&cloud));
    }
    return layer;
}

void CloudLayer::OnFrame() {
    // Only x follows the view; the layer keeps its own height when the camera climbs. Without a
    // main camera it stays where it is.
    if (Camera* camera = Camera::Main()) {
        const float x = camera->ViewCentre().x;
        gameObject().SetPosition({x, gameObject().position().y});
    }
}

}  // namespace hop
