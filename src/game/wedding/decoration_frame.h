#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "game/shell/progress_bar.h"
#include "game/shell/scene_frame.h"

namespace game {

struct DecorationCategory {
    int variants;
    float thumbX;
    /// The variant on show at the start; with 0 its layer is hidden until the first tap.
    int startingVariant = 0;
};

/// What tells one decoration scene from another.
struct DecorationTable {
    const char* background;
    /// Takes the category's number, from 1.
    const char* thumbPattern;
    /// Takes the category's number and the variant.
    const char* itemPattern;
    std::span<const DecorationCategory> categories;
    float thumbY;
    int thumbZ = 0;
    /// Thumbs rise from below the screen, unless they slide in from this x.
    std::optional<float> thumbsEnterFromX = {};
    /// How long a tap keeps the next one out; it outlasts the new variant's animation.
    float lockSeconds;
    /// Otherwise the way home always asks for an ad.
    bool adOnlyAfterChange = false;
};

/// The frame of level steps 1 to 4: each tap on a category's thumb brings its next variant, and once every
/// category has been changed the scene celebrates. Categories count from 0 here, and variants from 1.
class DecorationFrame : public SceneFrame {
protected:
    explicit DecorationFrame(const DecorationTable& table) : table(table) {}

    /// Builds the object, with one entry of `itemLayers` for each category.
    virtual void createItems() = 0;
    virtual void showVariant(int category, int variant) = 0;
    /// A second picture that `showVariant` will need, if any.
    virtual std::string companionImage(int /*category*/, int /*variant*/) const { return {}; }

    std::string itemImage(int category, int variant) const;
    /// Adds the next category's layer. It has no picture before its first tap, unless it starts with a variant.
    Sprite* addItemLayer(Node& parent, Vec2 position, int z = 0);

    // Ways for a new variant to appear.

    /// The whole object grows from a tenth of its size.
    static void growIn(Sprite& layer, const std::string& image);
    /// A layer shrinks from double size while it fades in. Stars follow at its centre, unless `then` is given.
    static void popIn(Sprite& layer, const std::string& image, std::function<void()> then = nullptr);
    /// Sweeps `wipe` in over `layer`, calls `then` and removes it.
    static ProgressTimer* wipeIn(Sprite& layer, std::unique_ptr<ProgressTimer> wipe, std::function<void()> then);
    static void burstOn(Node& layer) { setParticle(layer, centreOf(layer), kSmallBurst); }

    static constexpr float kWipeSeconds = 0.5f;
    std::vector<Sprite*> itemLayers;

private:
    using Pictures = std::array<TexturePtr, 2>;

    void init() final;
    void createThumbs();
    void ViewStart();

    void onTouchesBegan(const Touch& touch) final;
    void nextVariant(int category);
    int comingVariant(int category) const;
    Pictures prefetchVariant(int category) const;
    bool isEveryCategoryChanged() const;

    const DecorationTable& table;
    /// Carries the background lock.
    Sprite* bgSprite = nullptr;
    ProgressBar* xpBar = nullptr;
    /// Its opacity is the lock of the whole scene.
    Sprite* menuBtn = nullptr;
    Sprite* nextBtn = nullptr;

    // By category.
    std::vector<Sprite*> categoryThumbs;
    std::vector<Vec2> thumbTargets;
    std::vector<int> variantCounters;
    std::vector<bool> stepDone;
    /// Decoded ahead of the tap.
    std::vector<Pictures> comingPictures;

    bool changedFlag = false;
    bool completed = false;
};

}  // namespace game
