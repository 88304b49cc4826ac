#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Stage;

/// The root of one screen's nodes. Its name is what the console reports. The nodes in it reach their stage through it.
class Scene final : public Node {
public:
    explicit Scene(std::string name) { setName(std::move(name)); }

    /// Null until a stage takes the scene.
    Stage* stage() const { return stage_; }

private:
    friend class Node;
    friend class Stage;

    /// Stops a node that has left this scene, and has it kept until the next frame, because its own code may still be
    /// running.
    void retire(std::unique_ptr<Node> node);

    Stage* stage_ = nullptr;
    /// What has left the scene before a stage took it, which the stage then takes over.
    std::vector<std::unique_ptr<Node>> retired_;
};

/// A node as large as the screen. It is placed by its lower left corner, and scales and turns about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with one colour. The colour's alpha is its first opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);

protected:
    void draw(Display& display, const Appearance& own) override;
};

/// A layer that runs from one colour at its left edge to another at its right.
class GradientLayer final : public Layer {
public:
    GradientLayer(Color left, Color right) : left_(left), right_(right) {}

protected:
    void draw(Display& display, const Appearance& own) override;

private:
    Color left_;
    Color right_;
};

} // namespace engine
