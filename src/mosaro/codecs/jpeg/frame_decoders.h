/// The two ways from the end of a frame header to a finished picture.
#pragma once

#include "mosaro/codecs/jpeg/markers.h"
#include "mosaro/codecs/jpeg/picture.h"

namespace mosaro::jpeg {

/// One scan that holds every component, transformed as it is read.
JpegError decodeBaseline(Input& input, MarkerParser& parser, Picture& picture);

/// Any number of scans that gather the coefficients of the whole picture first.
JpegError decodeProgressive(Input& input, MarkerParser& parser, Picture& picture);

} // namespace mosaro::jpeg
