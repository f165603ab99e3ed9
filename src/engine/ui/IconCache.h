// SVG icons drawn at the size they are shown: a file of the icons folder is drawn once per pixel size
// into an image and kept. The drawing handles shapes, strokes and gradients; clip paths, filters,
// text and <use> are ignored, so the icon set uses none of them.
#pragma once
#include "engine/base/Image.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

class IconCache {
public:
    // The icon `name` (without ".svg") of the icons folder, `pixels` wide and high; null (and a
    // logged error) when it cannot be read.
    static std::shared_ptr<const engine::Image> Get(std::string_view name, int pixels);
    static std::shared_ptr<const engine::Image> LoadFile(const std::filesystem::path& file, int pixels);
    // The icons folder: the host's assets, else the one found beside the program.
    static std::filesystem::path Folder();
    static void Clear();
    static size_t Size();

private:
    static std::map<std::pair<std::string, int>, std::shared_ptr<const engine::Image>>& Cache();
};

} // namespace engine::ui
