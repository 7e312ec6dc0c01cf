/*
 * Builds the sprites, labels, layers and particles that scenes are made of, and plays their
 * sounds. Each node builder moves the new node into its parent and returns a plain pointer, so the
 * parent owns the node and the pointer must not outlive it. Sounds from `playSound` keep no handle
 * and may overlap; `playSFX` keeps its handle in the shared `SFX`, so that the next one can stop
 * it.
 */
#include "game/shell/helpers.h"

namespace game {
namespace {

ParticleSettings starShower() {
    constexpr ParticleSettings::Tint kAll{1, 1, 1, 1};
    return {
        .texture = "star1.png",
        .additive = true,
        .totalParticles = 100,
        .duration = 2,
        .life = 1,
        .lifeVariance = 0.5f,
        .angle = 90,
        .angleVariance = 360,
        .speed = 20,
        .speedVariance = 5,
        .positionVariance = {500, 800},
        .startSize = 30,
        .startSizeVariance = 10,
        .startSpinVariance = 180,
        .endSpinVariance = 180,
        .startColour = kAll,
        .startColourVariance = kAll,
        .endColour = kAll,
        .endColourVariance = kAll,
    };
}

}  // namespace

Sprite* createSprite(Node& parent, const std::string& imageName, Vec2 position, int z, float scaleX, float scaleY) {
    Sprite* sprite = parent.addChild(std::make_unique<Sprite>(imageName), z);
    sprite->setPosition(position);
    sprite->setScale(scaleX, scaleY);
    return sprite;
}

Sprite* createSpriteBG(Node& parent, const std::string& imageName, Vec2 position, int z, float scaleX, float scaleY) {
    textures().prefetch(imageName);  // it decodes while the rest of the scene is built
    Sprite* background = createSprite(parent, imageName, position, z, scaleX, scaleY);
    const Size size = background->contentSize();
    const Vec2 oneLength = oriented<Vec2>({size.width, 0}, {0, size.height});
    for (const float side : {-1.0f, 1.0f}) {
        // The copies are children, so they move and scale with the background, and their places
        // are in its own space. For a landscape picture 1024 wide the centre is at 512, and the
        // copies stand at -512 and 1536, edge to edge with it. Flipping along the long axis makes
        // the pixels on both sides of each seam match.
        Sprite* copy = createSprite(*background, imageName, size.centre() + oneLength * side);
        copy->setFlippedX(isLandscape());
        copy->setFlippedY(!isLandscape());
    }
    return background;
}

void setImageBG(Sprite& background, const std::string& imageName) {
    background.setImage(imageName);
    for (const auto& child : background.children()) {
        // This reaches each direct child that is a sprite, so a sprite hung on a background for
        // another purpose would change its picture too.
        if (auto* copy = dynamic_cast<Sprite*>(child.get())) copy->setImage(imageName);
    }
}

void addPanelMirror(Sprite& panel) {
    // The copy is anchored by its bottom edge to the panel's bottom edge, and the y scale of -1
    // turns it over that line, so it extends downwards from there.
    createSprite(panel, panel.image(), {centreOf(panel).x, 0}, 1, 1, -1)->setAnchor({0.5f, 0});
}

Label* createLabel(Node& parent, const LabelStyle& style, const std::string& text, Vec2 position, int z) {
    Label* label = parent.addChild(std::make_unique<Label>(style, text), z);
    label->setPosition(position);
    return label;
}

Node* createDimLayer(Node& parent, int z, float scale) {
    Node* layer = parent.addChild(std::make_unique<ColourLayer>(kBlack, 0), z);
    layer->setScale(scale);
    return layer;
}

ParticleSystem* createStoppedParticles(Node& parent, const std::string& file, int z) {
    ParticleSystem* particles = parent.addChild(std::make_unique<ParticleSystem>(file), z);
    particles->stop();
    return particles;
}

void setAudible(bool audible) {
    // The smallest normal 32-bit float: far too quiet to hear, yet not zero.
    constexpr float kInaudible = 0x1p-126f;
    audio().setMusicVolume(audible ? MusicVolume : kInaudible);
    audio().setEffectsVolume(audible ? 1 : kInaudible);
}

void TapItem() {
    playSound("TapItem.mp3");
}
void TapButton() {
    playSound("TapButton.mp3");
}
void playSound(const std::string& name) {
    audio().playEffect(name);
}

void playSFX(const std::string& name) {
    // Stop first: the assignment below overwrites the only handle to the old effect.
    audio().stopEffect(SFX);
    SFX = audio().playEffect(name);
}

void playSparkle(int variants) {
    // The draw counts from 0 and the files from 1: with two variants, 0 and 1 become Sparkle_1 and
    // Sparkle_2.
    playSound(formatted("Sparkle_%d.mp3", dice().below(variants) + 1));
}

// `position` matters for the small burst only; the shower is centred on the screen.
void setParticle(Node& parent, Vec2 position, bool big) {
    if (big) {
        playSound("ViewDone.mp3");
        parent.addChild(std::make_unique<ParticleSystem>(starShower()), kEffectsZ)->setPosition(screenCentre());
    } else {
        playSparkle();
        parent.addChild(std::make_unique<ParticleSystem>("ToolStarParticle_1.plist"), kEffectsZ)->setPosition(position);
    }
}

void SoundThrottle::play(const std::string& name, float period) {
    // The delay started below is the timer. With a period of 0.5, calls at 0, 0.3 and 0.6 seconds
    // play the first and the third; the second is dropped, not queued.
    if (isBusy(*this)) return;
    run(delay(period));
    playSFX(name);
}

Action pressBounce(float seconds) {
    return sequence(scaleTo(seconds, 0.9f), scaleTo(seconds, 1));
}

Action pulseForever() {
    return repeatForever(pressBounce(0.5f));
}

Action squash(float narrow, float wide) {
    return sequence(scaleTo(0.15f, narrow, wide), scaleTo(0.15f, wide, narrow), scaleTo(0.15f, 1));
}

}  // namespace game
