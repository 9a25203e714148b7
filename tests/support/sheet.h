/// Pictures that tests leave behind for a person to look at.
#pragma once

#include "zandrel/graphics/image_view.h"

#include <string>

namespace support {

/// Writes sheets/NAME.png in the build directory, each pixel as a square of `zoom`. Alpha is left out, since
/// the editor's images keep other things than opacity in it. Throws when the file cannot be written.
void saveSheet(zandrel::ImageView<const zandrel::ColorRgba8> view, const std::string& name, int zoom = 1);

} // namespace support
