/*
 * Measures text with Pango, using a FreeType font map built on a fontconfig configuration that
 * holds only the one bundled face. A single process-wide Engine owns the font map, the context,
 * one reusable layout and two caches. prepare loads the text, font and box into that shared
 * layout, and each public call then reads extents or line counts from it. Results are cached under
 * a key that encodes every input exactly, and each cache is emptied in one go once it reaches its
 * limit. Calls must not interleave, because they all rewrite the same layout.
 */
#include "platform/ui/TextMeasure.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>
#include <pango/pangoft2.h>

#include <cstdio>
#include <unordered_map>

namespace platform {

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kFamily = "WenQuanYi Micro Hei";
// Entry cap for each cache. Reaching it drops every entry at once rather than evicting the oldest.
constexpr size_t kCacheLimit = 20000;

// One context and one layout for the whole process: creating them per call is what makes
// measuring slow, and everything runs on the main thread.
struct Engine {
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    PangoLayout* layout = nullptr;
    // True only when the face file was added to the configuration. Every measurement returns zeros
    // while it is false, even though the Pango objects still exist.
    bool loaded = false;
    // Bounding sizes, plus line heights under their own key form.
    std::unordered_map<std::string, Size> sizes;
    std::unordered_map<std::string, int> lineCounts;

    Engine() {
        // An empty configuration holding only our face: no machine setting or other font can
        // change a measurement.
        FcConfig* config = FcConfigCreate();
        loaded = FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(kFontFile)) == FcTrue;
        fontMap = pango_ft2_font_map_new();
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), config);
        FcConfigDestroy(config);  // the font map holds its own reference
        // 72 dots per inch: one point is one pixel.
        pango_ft2_font_map_set_resolution(PANGO_FT2_FONT_MAP(fontMap), 72, 72);
        context = pango_font_map_create_context(fontMap);
        pango_context_set_round_glyph_positions(context, FALSE);
        PangoLanguage* language = pango_language_from_string("zh-cn");
        // Sets a fixed language on the context, which Pango would otherwise take from the locale.
        pango_context_set_language(context, language);
        layout = pango_layout_new(context);
    }

    // Fixes the family and sets an absolute size in Pango units (points times PANGO_SCALE); at 72
    // dpi this means a 17-point font is 17 pixels high.
    void prepare(const std::string& text, const Font& font, double width, LineBreakMode mode) {
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family_static(desc, kFamily);
        pango_font_description_set_weight(desc, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(desc, font.pointSize * PANGO_SCALE);
        pango_layout_set_font_description(layout, desc);
        pango_font_description_free(desc);
        // Bytes that are not UTF-8 (from an answer) are measured as the replacement character.
        if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
            pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
        } else {
            gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
            pango_layout_set_text(layout, valid, -1);
            g_free(valid);
        }
        // A width of zero or less means -1, which Pango treats as no wrapping at all.
        pango_layout_set_width(layout, width > 0 ? static_cast<int>(width * PANGO_SCALE) : -1);
        // Only CharWrap wraps by character; every other mode, including Clip and the truncating
        // modes, wraps by word and falls back to characters.
        pango_layout_set_wrap(layout,
                              mode == LineBreakMode::CharWrap ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    }
};

Engine& engine() {
    // The pointer is never deleted, so no destructor runs during static teardown at exit.
    static Engine* e = new Engine();  // lives for the process; fonts are never unloaded
    return *e;
}

// %a prints the doubles in exact hex-float form, so two sizes or widths that differ in any bit get
// different keys. The text goes last, after the fixed fields, so texts containing '|' cannot
// collide.
std::string key(const std::string& text, const Font& font, double width, LineBreakMode mode, int maxLines) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%a|%d|%a|%d|%d|", font.pointSize, font.bold ? 1 : 0, width,
                  mode == LineBreakMode::CharWrap ? 1 : 0, maxLines);
    return std::string(buf) + text;
}

}  // namespace

Size TextMeasure::boundingSize(const std::string& text, const Font& font, double width, LineBreakMode mode,
                               int maxLines) {
    // Empty text or a non-positive size measures as zero and is not cached.
    if (text.empty() || font.pointSize <= 0) return {};
    Engine& e = engine();
    if (!e.loaded) return {};
    std::string k = key(text, font, width, mode, maxLines);
    if (auto it = e.sizes.find(k); it != e.sizes.end()) return it->second;

    e.prepare(text, font, width, mode);
    PangoLayoutIter* iter = pango_layout_get_iter(e.layout);
    int lines = 0;
    int maxWidth = 0;
    int bottom = 0;
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        int y0 = 0;
        int y1 = 0;
        pango_layout_iter_get_line_yrange(iter, &y0, &y1);
        if (logical.width > maxWidth) maxWidth = logical.width;
        bottom = y1;
        ++lines;
    } while ((maxLines <= 0 || lines < maxLines) && pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);

    Size result{static_cast<double>(maxWidth) / PANGO_SCALE, static_cast<double>(bottom) / PANGO_SCALE};
    // Logical extents can be wider than the box; the result is clamped to the box width, for
    // example 130 down to 100.
    if (width > 0 && result.width > width) result.width = width;
    if (e.sizes.size() >= kCacheLimit) e.sizes.clear();
    e.sizes.emplace(std::move(k), result);
    return result;
}

double TextMeasure::lineWidth(const std::string& text, const Font& font) {
    return boundingSize(text, font, 0, LineBreakMode::WordWrap, 0).width;
}

// The empty text and the maxLines of -1 give a key that boundingSize never produces, because it
// returns early on empty text. This lets line heights share the sizes cache. The height is the
// logical extent of an empty layout in this font.
double TextMeasure::lineHeight(const Font& font) {
    Engine& e = engine();
    if (!e.loaded || font.pointSize <= 0) return 0;
    std::string k = key("", font, 0, LineBreakMode::WordWrap, -1);
    if (auto it = e.sizes.find(k); it != e.sizes.end()) return it->second.height;
    e.prepare("", font, 0, LineBreakMode::WordWrap);
    PangoRectangle logical;
    pango_layout_get_extents(e.layout, nullptr, &logical);
    double h = static_cast<double>(logical.height) / PANGO_SCALE;
    e.sizes.emplace(std::move(k), Size{0, h});
    return h;
}

// This uses the same key form as boundingSize, but a separate cache. maxLines is always 0 here,
// because the line limit does not apply.
int TextMeasure::lineCount(const std::string& text, const Font& font, double width, LineBreakMode mode) {
    if (text.empty()) return 0;
    Engine& e = engine();
    if (!e.loaded) return 0;
    std::string k = key(text, font, width, mode, 0);
    if (auto it = e.lineCounts.find(k); it != e.lineCounts.end()) return it->second;
    e.prepare(text, font, width, mode);
    int n = pango_layout_get_line_count(e.layout);
    if (e.lineCounts.size() >= kCacheLimit) e.lineCounts.clear();
    e.lineCounts.emplace(std::move(k), n);
    return n;
}

// Returns the path only when the face was loaded, and loads it first if no earlier call has.
std::string TextMeasure::fontFile() {
    return engine().loaded ? kFontFile : "";
}

}  // namespace platform

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig links its patterns by offsets, not pointers, so the leak checker takes every
// pattern it (or the font map's matching thread) keeps for a leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
