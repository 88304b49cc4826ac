#pragma once

#include "engine/web/Messages.h"
#include "engine/web/renderer/Painter.h"

#include <set>

namespace engine::web {

/// The page of one order. It knows only the resources that came with the order, and notes those that it lacks.
class Page final : private Painter {
public:
    explicit Page(const Order& order);

    /// What is worth another round.
    const std::vector<std::string>& wanted() const { return wanted_; }
    /// False for a page that is nested too deeply.
    bool layOut();
    Answer describe() const;
    /// The pixels, which live as long as the page.
    std::string_view paint();

private:
    using Element = litehtml::element::ptr;

    std::optional<std::string> resolve(const char* reference, const char* base) const;
    /// Empty while the resource is lacking.
    std::string_view resource(const std::string& url);
    void collectAreas(const Element& element, std::optional<std::string> link, Rect clip, Answer& answer) const;

    Image* picture(const char* source, const char* base) override;
    void load_image(const char* source, const char* base, bool) override;
    void import_css(std::string& text, const std::string& reference, std::string& base) override;
    void set_caption(const char* title) override { title_ = title; }
    void set_base_url(const char* base) override { base_ = resolve(base, nullptr).value_or(base_); }
    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;

    void link(const litehtml::document::ptr&, const Element&) override {}
    void on_anchor_click(const char*, const Element&) override {}
    void set_cursor(const char*) override {}
    void get_language(std::string&, std::string&) const override {}
    Element create_element(const char*, const litehtml::string_map&, const litehtml::document::ptr&) override {
        return nullptr;
    }

    const Order& order_;
    std::string base_ = order_.url;
    std::string title_;
    std::vector<std::string> wanted_;
    std::set<std::string> imported_;
    std::map<std::string, std::optional<Image>> pictures_;
    /// Design units to one of the page's pixels: below 1 when the page is shrunk to fit.
    float zoom_ = 1;
    Image painted_;
    litehtml::context context_;
    litehtml::document::ptr document_;
};

} // namespace engine::web
