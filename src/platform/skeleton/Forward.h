/*
 * Declares the skeleton types without defining them, so that a header can name them by pointer or
 * reference.
 */
#pragma once

namespace vindel::platform::skeleton {

struct Color;
struct Affine;
struct Bounds;
struct AtlasRegion;
struct RegionAttachment;
struct BoneData;
struct SlotData;
class Skin;
class Animation;
class SkeletonData;
class Skeleton;
struct TrackEntry;
struct AnimationNotice;
class AnimationState;
class SkeletonAnimation;

}  // namespace vindel::platform::skeleton
