/*
 * Sets up small engine tests: starts an empty game on a temporary asset folder and fills that
 * folder with files, drawn pictures or copies of real assets. Give an asset before adding the
 * sprite that uses it.
 */
#include "tests/support/engine_test.h"

#include "platform/sdl/devices.h"

namespace test {

void EngineTest::launchEmpty(Size window) {
    launch({.size = window, .assetFolder = assets_.path()});
}

Sprite& EngineTest::addSprite(const std::string& image, Vec2 position) {
    Sprite& added = add<Sprite>(top(), 0, image);
    added.setPosition(position);
    return added;
}

void EngineTest::givenFile(const std::string& name, std::string_view bytes) {
    // The call returns something true on failure. A failed assertion leaves only this function,
    // and the calling test runs on.
    ASSERT_FALSE(DiskFiles().replace(assets_.path() / name, bytes));
}

void EngineTest::givenPicture(const std::string& name, int width, int height,
                              const std::function<Rgba(int, int)>& pixel) {
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) image.at(column, row) = pixel(column, row);
    }
    // Encoded as a real PNG, so the engine loads it the way it loads any asset.
    givenFile(name, platform::PngCodec().encode(image).value());
}

void EngineTest::givenPicture(const std::string& name, int width, int height, Rgba colour) {
    givenPicture(name, width, height, [colour](int, int) { return colour; });
}

std::string EngineTest::givenGameAsset(const std::string& name) {
    std::string bytes;
    EXPECT_FALSE(DiskFiles().read(platform::assetsBesideExecutable() / name, bytes)) << name;
    givenFile(name, bytes);
    return bytes;
}

}  // namespace test
