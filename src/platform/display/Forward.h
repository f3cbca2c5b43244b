/*
 * Declares the display types by name alone, so a header that holds just pointers or references to
 * them needs no full definitions; creating one or reading its members does.
 */
#pragma once

namespace vindel::platform::display {

struct Point;
struct Rectangle;
class Matrix;
class DisplayObject;
class DisplayObjectContainer;
class Stage;
class Painter;
class Quad;
class Image;
class TiledImage;
class QuadBatch;
class Scale3Image;
class Scale9Image;
class RenderTexture;
class ColorMatrixFilter;
class Texture;
class TextureAtlas;
struct Scale3Textures;
struct Scale9Textures;
class BitmapFont;
class FontRegistry;
struct BitmapTextFormat;
class BitmapTextRenderer;
class Animatable;
class Juggler;
class Tween;
class DelayedCall;
struct Touch;
class TouchEvent;
class AssetManager;

}  // namespace vindel::platform::display
