/*
 * Forward declares the control classes so that headers can name them in pointers and references
 * without including each other; code that creates, destroys, derives from or calls into one needs
 * its full header.
 */
#pragma once

namespace vindel::platform::controls {

class Control;
class ValidationQueue;
class DisplayListWatcher;
class ExclusiveTouch;
class FocusManager;
class Button;
class ToggleButton;
class CheckBox;
class Label;
class TextEditor;
class NativeTextEditor;
class TextInput;
class ListCollection;
class ListCollectionDataDescriptor;
class Layout;
class VerticalLayout;
class HorizontalLayout;
class TiledRowsLayout;
class ScrollBar;
class TrackScrollBar;
class Scroller;
class ListItemRenderer;
class DefaultListItemRenderer;
class List;
class GroupedList;
class ButtonGroup;
class Header;
class PageIndicator;
class Callout;
class PopUpManager;
class Screen;
class ScreenNavigator;
// A template declaration must repeat its parameter list.
template <class Value>
class StateWithToggleValueSelector;

}  // namespace vindel::platform::controls
