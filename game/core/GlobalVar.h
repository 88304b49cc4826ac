#pragma once

#include "engine/widgets/MessageBox.h"
#include "game/core/Prelude.h"

#include <span>

namespace game {

/// What every screen shares besides the game's state: the layout's sizes, small helpers for nodes, random numbers, and
/// the way to the device's services.
class GlobalVar {
public:
    /// The copy of the saved language that the spoken lines and the house ads go by.
    static inline LanguageId language = LanguageId::Indonesian;
    /// The design area. Set at launch.
    static inline Size winSize;
    /// Where the 1024 x 768 base layout lies in the design area. Set at launch.
    static inline Vec2 relativeSize;

    /// Writes the value with zeros in front, to make 1 to 4 digits. Any other count leaves the label as it is.
    static void setLabelWithValue(Label& label, int value, int digits);
    /// Writes minutes and seconds, such as "01:05".
    static void setLabelTimer(Label& label, int seconds);

    /// Changes the anchor without moving the unscaled node on screen.
    static void setAnchor(Node& node, Vec2 anchor);

    /// Adds the node. Its position counts from the parent's centre, or else is a place beside the parent, to be kept.
    template <class T>
    static T* addChildFromParent(std::unique_ptr<T> node, Node& parent, bool centred) {
        const Vec2 offset = centred ? Vec2{} : -parent.position();
        return addChildFromParent(std::move(node), parent, offset.x, offset.y);
    }
    /// The centred form, with a z-order.
    template <class T>
    static T* addChildFromParent(std::unique_ptr<T> node, Node& parent, int zOrder) {
        T* added = addChildFromParent(std::move(node), parent, true);
        added->setZOrder(zOrder);
        return added;
    }
    /// The centred form, moved by (x, y).
    template <class T>
    static T* addChildFromParent(std::unique_ptr<T> node, Node& parent, float x, float y) {
        node->shift(parent.size().center() + Vec2{x, y});
        return parent.add(std::move(node));
    }

    /// Puts `node` on the button's normal image and `copy` on its pressed image. They keep the place on screen that
    /// they have beside the button, or else go to (x, y) from its centre.
    static void addChildNodeToButton(std::unique_ptr<Node> node, std::unique_ptr<Node> copy, Button& button,
                                     bool keepPlace, float x, float y);
    /// These two make the copy themselves, and return the one on the normal image.
    static Sprite* addChildNodeToButton(std::unique_ptr<Sprite> sprite, Button& button, bool keepPlace, float x,
                                        float y);
    static Label* addChildNodeToButton(std::unique_ptr<Label> label, Button& button, bool keepPlace, float x, float y);

    /// The node's size, scaled, around its position.
    static Rect cloneBoundingBoxWithScale(const Node& node, float scale);
    static Rect cloneBoundingBoxWithScale(const Node& node, float scaleX, float scaleY, float dx, float dy);

    /// Stops the actions and timers of the layer and of its children, but not of theirs.
    static void layerCleanup(Node& layer);

    /// From `low` to `high`, both included.
    static int getRandom(int low, int high);
    /// A random capital letter, with 0 for "A" and 25 for "Z".
    static std::string getRandomHuruf(int low, int high);
    /// Shuffles with `rand()`.
    static void shuffle(std::span<int> values);

    static void jniShowMail();
    static void jniShowRate();
    static void jniShowMore();
    /// Ends the sound and then the game.
    static void jniExitApp();
    static bool jniIsTablet();
    static void jniCopyScreenshot(const std::string& name);
    /// Opens a web address outside the game, or says that the build has set no page or no server for it.
    static void jniShowUrl(const std::string& url);
    /// In the language of the game. `then` is called once the message has been taken away.
    static void sayLinkIsNotSet(MessageCard::Dismissed then = {});
    static void jniShowFB();
    static void jniShowInstagram();
    static void jniShowTwitter();
    static void jniShowGooglePlus();
    static void jniOpenOtherApps(const std::string& package);
    static void jniDisplayToast(const std::string& text, int duration);
    static bool jniHasInternet();
    static std::string jniGetUUID();
    static std::string jniGetCountry();
    /// Blocks until the answer is in.
    static std::string jniGetStringFromURL(const std::string& url);
    static std::string jniGetName() { return {}; }
    static std::string jniGetPackageName();
    static std::string jniGetVersion();
};

} // namespace game
