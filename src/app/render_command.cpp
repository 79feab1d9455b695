#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <stdexcept>

#include "app/commands.h"
#include "app/output_folder.h"
#include "app/preview.h"
#include "data/config/screens.h"
#include "data/text/utf8.h"
#include "platform/canvas/contact_sheet.h"

namespace keel::app {

using platform::ContactSheet;
using platform::Surface;
using scene::Rect;

namespace {

/// The screens and layouts that names stand for: a folder stands for all the layouts in it.
std::vector<std::string> expand(const std::vector<std::string>& names, const Preview& preview) {
  const std::vector<std::string> paths = layout::layouts().paths();
  if (names.empty()) return paths;
  std::vector<std::string> screens;
  for (const std::string& name : names) {
    const std::string folder = name.ends_with('/') ? name : name + '/';
    const std::size_t before = screens.size();
    std::ranges::copy_if(paths, std::back_inserter(screens), [&](auto& path) { return path.starts_with(folder); });
    if (screens.size() > before) continue;
    preview.layoutOf(name);
    screens.push_back(name);
  }
  return screens;
}

/// A screen as the window shows it; a smaller layout framed on what it draws.
Surface picture(Preview& preview, const std::string& screen) {
  scene::Node& root = preview.open(screen);
  preview.settle();
  if (isScreenRoot(root)) return preview.canvas().render(preview.stage(), Rect::of(scene::kDesignSize));

  constexpr double kMargin = 24;
  constexpr double kLongestSide = 2000;
  const Rect drawn = root.bounds(preview.canvas());
  const Rect view{std::floor(drawn.x - kMargin), std::floor(drawn.y - kMargin), std::ceil(drawn.width + 2 * kMargin),
                  std::ceil(drawn.height + 2 * kMargin)};
  return preview.canvas().render(root, view, std::min(1.0, kLongestSide / std::max(view.width, view.height)));
}

/// Refuses, before anything is written, a picture that would lie outside the output folder.
void refuseEscapes(const std::vector<std::string>& screens, const std::string& folder) {
  if (folder.empty()) throw std::invalid_argument("render: the output folder is empty");
  for (const std::string& screen : screens) {
    if (const auto escape = data::folderEscape(screen)) {
      throw std::invalid_argument(fmt::format("render: \"{}\" {}, so its picture would lie outside the output folder",
                                              data::brief(screen), *escape));
    }
  }
}

}  // namespace

void renderCommand(const Options& options, const std::vector<std::string>& names, const std::string& folder,
                   std::ostream& out) {
  data::Tables tables = options.startedTables();
  platform::Canvas canvas(options.assetFolder);
  const std::vector<std::string> screens = expand(names, Preview(tables, canvas));
  refuseEscapes(screens, folder);
  const auto sheetName = [](std::size_t first) {
    return fmt::format("contact-{:02}", first / ContactSheet::kCapacity + 1);
  };
  const OutputFolder output = [&] {
    try {
      return OutputFolder(folder);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("render: {}", error.what()));
    }
  }();
  const auto atEach = [&](auto&& action) {
    for (const std::string& screen : screens) action(screen);
    if (screens.size() > 1) {
      for (std::size_t first = 0; first < screens.size(); first += ContactSheet::kCapacity) action(sheetName(first));
    }
  };
  // Before anything is drawn, so that a run that cannot write all its pictures writes none.
  atEach([&](const std::string& name) {
    try {
      output.check(name + ".png");
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("render: {}", error.what()));
    }
  });
  const auto write = [&](cairo_surface_t* surface, const std::string& name) {
    try {
      out << output.writePng(surface, name + ".png") << '\n';
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("render: {}", error.what()));
    }
  };

  for (std::size_t first = 0; first < screens.size(); first += ContactSheet::kCapacity) {
    const std::size_t count = std::min<std::size_t>(ContactSheet::kCapacity, screens.size() - first);
    ContactSheet sheet(canvas.typesetter(), static_cast<int>(count));
    for (const std::string& screen : std::span(screens).subspan(first, count)) {
      Preview preview(tables, canvas);
      const Surface rendered = picture(preview, screen);
      write(rendered.get(), screen);
      sheet.add(rendered.get(), screen);
    }
    if (screens.size() > 1) write(sheet.surface(), sheetName(first));
  }
}

}  // namespace keel::app
