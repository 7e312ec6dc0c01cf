/*
 * Turns the text of a plist into ParticleSettings and keeps one result per file name. Dictionary
 * indexes the XML nodes by key, and its read() picks the convert() that fits the setting's type.
 * parseParticleSettings() checks the outcome as a whole at the end, so settings that could not
 * emit yield nothing. ParticleFiles stores what was parsed or leaves the defaults in place.
 */
#include "engine/scene/particle_settings.h"

#include <algorithm>
#include <pugixml.hpp>

namespace engine {
namespace {

using Settings = ParticleSettings;

/// The keys of a plist's dictionary. A key that is absent leaves its setting as it is.
class Dictionary {
public:
    explicit Dictionary(pugi::xml_node dict) {
        // Keys and values alternate as siblings in a plist dictionary, hence next_sibling(). Of
        // two equal keys the later one wins. The nodes are handles into the document, which must
        // outlive this object.
        for (const pugi::xml_node key : dict.children("key")) values_[key.child_value()] = key.next_sibling();
    }

    template <class T>
    void read(const std::string& key, T& setting) const {
        if (const auto found = values_.find(key); found != values_.end()) convert(found->second, setting);
    }

    template <class T>
    void readWithVariance(const std::string& key, T& setting, T& variance) const {
        read(key, setting);
        read(key + "Variance", variance);
    }

private:
    static void convert(pugi::xml_node value, std::string& text) { text = value.child_value(); }
    static void convert(pugi::xml_node value, bool& flag) { flag = std::string_view(value.name()) == "true"; }
    static void convert(pugi::xml_node value, int& number) { number = value.text().as_int(); }
    static void convert(pugi::xml_node value, float& number) {
        number = value.text().as_float();
        // Infinity, as from 1e999, would spread through all of a particle's motion, so it counts
        // as 0.
        if (!std::isfinite(number)) number = 0;
    }
    static void convert(pugi::xml_node array, Vec2& pair) {
        convert(array.first_child(), pair.x);
        convert(array.first_child().next_sibling(), pair.y);
    }
    static void convert(pugi::xml_node array, Settings::Tint& tint) {
        pugi::xml_node value = array.first_child();
        // An array that ends early gives empty nodes, which read as 0: two values of 1 make the
        // tint 1, 1, 0, 0.
        for (float& channel : tint) {
            convert(value, channel);
            value = value.next_sibling();
        }
    }

    std::map<std::string, pugi::xml_node> values_;
};

}  // namespace

std::optional<Settings> parseParticleSettings(std::string_view plist) {
    constexpr int kMostParticles = 10'000;

    pugi::xml_document document;
    if (!document.load_buffer(plist.data(), plist.size())) return std::nullopt;
    const Dictionary keys(document.child("plist").child("dict"));

    Settings s;
    keys.read("texture", s.texture);
    keys.read("additive", s.additive);
    keys.read("totalParticles", s.totalParticles);
    keys.read("duration", s.duration);
    keys.read("emissionRate", s.emissionRate);
    keys.read("gravity", s.gravity);
    keys.read("positionVariance", s.positionVariance);
    keys.readWithVariance("life", s.life, s.lifeVariance);
    keys.readWithVariance("angle", s.angle, s.angleVariance);
    keys.readWithVariance("speed", s.speed, s.speedVariance);
    keys.readWithVariance("startSize", s.startSize, s.startSizeVariance);
    keys.readWithVariance("endSize", s.endSize, s.endSizeVariance);
    keys.readWithVariance("startSpin", s.startSpin, s.startSpinVariance);
    keys.readWithVariance("endSpin", s.endSpin, s.endSpinVariance);
    keys.readWithVariance("startColour", s.startColour, s.startColourVariance);
    keys.readWithVariance("endColour", s.endColour, s.endColourVariance);

    // The defaults fail this test themselves (no texture, 0 particles, 0 life), so a plist without
    // a dictionary is turned down here too.
    const bool sound = !s.texture.empty() && s.totalParticles > 0 && s.totalParticles <= kMostParticles && s.life > 0;
    return sound ? std::optional(s) : std::nullopt;
}

const Settings& ParticleFiles::settings(const std::string& file) {
    const auto [entry, isNew] = known_.try_emplace(file);
    // The entry is made before the load, so a file that fails keeps its default settings and is
    // not loaded again. Entries of a std::map stay put as others are added, so references handed
    // out earlier remain valid.
    if (isNew) {
        assets_.load(file, [&known = entry->second](const std::string& plist) {
            const std::optional<Settings> parsed = parseParticleSettings(plist);
            if (parsed) known = *parsed;
            return parsed.has_value();
        });
    }
    return entry->second;
}

}  // namespace engine
