/*
 * Declares rendering types by name, for headers needing no definitions.
 */
#pragma once

namespace vindel::platform::render {

class Bitmap;
class Renderer;
class TextureSource;
struct Vertex;
struct ClipRect;
enum class BlendMode;
enum class Backend;

}  // namespace vindel::platform::render
