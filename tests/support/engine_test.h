#pragma once

#include "engine/action/actions.h"
#include "tests/support/game_test.h"

namespace test {

/// The engine on the real renderer, with an empty scene named "first" and an asset folder of the test's own.
class EngineTest : public GameTest {
public:
    void SetUp() override { launchEmpty(); }
    void launchEmpty(Size window = kTablet);

    Scene& top() { return *director().topScene(); }
    void steps(int count) {
        while (count-- > 0) game().step();
    }

    template <class T = Node, class... Arguments>
    T& add(Node& parent, int z = 0, Arguments&&... arguments) {
        return *parent.addChild(std::make_unique<T>(std::forward<Arguments>(arguments)...), z);
    }
    Sprite& addSprite(const std::string& image, Vec2 position);
    static SceneMaker sceneNamed(const std::string& name) {
        return [name] { return std::make_unique<Scene>(name); };
    }

    // Assets.

    void givenFile(const std::string& name, std::string_view bytes);
    /// `pixel` is given a column and a row, counted from the top.
    void givenPicture(const std::string& name, int width, int height, const std::function<Rgba(int, int)>& pixel);
    void givenPicture(const std::string& name, int width, int height, Rgba colour);
    /// Copies one of the game's own assets, and returns its bytes.
    std::string givenGameAsset(const std::string& name);

protected:
    Application& application() override { return empty_; }

private:
    struct EmptyApplication : game::GameApplication {
        void startUp() override {
            director().setDesignSize(kTablet);
            director().run(std::make_unique<Scene>("first"));
        }
    };

    EmptyApplication empty_;
    tools::TemporaryFolder assets_;
};

}  // namespace test
