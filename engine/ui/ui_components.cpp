/*
 * Describes the UI components to the type registry: string names are tied to enum numbers, record
 * fields, component fields and methods. Enums come first, then records, then components, and a
 * component named in Base is registered before those that build on it. The strings are the names
 * templates use, so changing one breaks the templates that mention it, while a C++ member can be
 * renamed freely if its string stays.
 */
#include "engine/ui/ui_components.h"

#include "engine/core/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace engine {

// Toggle declares this function a friend, which is what lets it take pointers to private members
// such as isOn_. A new serialised field needs its own Field line here; nothing is picked up from
// the class by itself.
void RegisterUiComponents() {
    // The numbers are written by hand in each enum list, not taken from the enumerators, so they
    // must be kept equal to the C++ values.
    RegisterEnum<CanvasScaleMode>("CanvasScaleMode",
                                  {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
    // Numbered row by row, three to a row: value = row * 3 + column, so MiddleRight is 1 * 3 + 2 =
    // 5.
    RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", 0},
                                            {"UpperCenter", 1},
                                            {"UpperRight", 2},
                                            {"MiddleLeft", 3},
                                            {"MiddleCenter", 4},
                                            {"MiddleRight", 5},
                                            {"LowerLeft", 6},
                                            {"LowerCenter", 7},
                                            {"LowerRight", 8}});
    // The registered name need not match the C++ one: this enum gets its class as a prefix, while
    // FitMode and MovementType below go without.
    RegisterEnum<Selectable::Transition>("SelectableTransition", {{"None", 0}, {"ColorTint", 1}});
    RegisterEnum<ContentSizeFitter::FitMode>(
        "FitMode", {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}});
    RegisterEnum<ScrollRect::MovementType>("MovementType",
                                           {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});

    // Filled is 3, not 1, so the values have a gap and cannot serve as positions in this list.
    RegisterEnum<Image::Type>("ImageType", {{"Simple", 0}, {"Filled", 3}});
    RegisterEnum<Image::FillMethod>("FillMethod", {{"Horizontal", 0}, {"Vertical", 1}});
    // BoldAndItalic is 3, the sum of Bold (1) and Italic (2), so the two low bits can be read
    // separately.
    RegisterEnum<Text::FontStyle>(
        "FontStyle", {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}});
    // Overflow is 1 here and in the vertical enum, but 0 means Wrap in one and Truncate in the
    // other, so a bare number needs its enum to be understood.
    RegisterEnum<Text::HorizontalWrapMode>("HorizontalWrapMode", {{"Wrap", 0}, {"Overflow", 1}});
    RegisterEnum<Text::VerticalWrapMode>("VerticalWrapMode", {{"Truncate", 0}, {"Overflow", 1}});

    // Records are plain groups of values without a component of their own; their fields are named
    // the same way as a component's.
    RegisterRecord<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier);
    RegisterRecord<RectOffset>("RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);

    // The pointers lead to the stored members, not to the setters: a value written through them
    // does not pass through SetAnchoredPosition or SetSizeDelta.
    RegisterComponent<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
    RegisterComponent<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    RegisterComponent<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // Has no fields to set; registering it makes the name known.
    RegisterComponent<RectMask2D>("RectMask2D");
    RegisterComponent<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
    // Base names Graphic as the parent registration, so color and raycastTarget are not listed
    // again. The C++ member `type` goes by the name "imageType" here.
    RegisterComponent<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("preserveAspect", &Image::preserveAspect)
        .Method("SetNativeSize", &Image::SetNativeSize);
    // The label can be reached in two ways: as the plain field "text", or through the SetText
    // method, which is also what DOText calls.
    RegisterComponent<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Method("SetText", &Text::SetText);

    // Shared part of Button and Toggle below; a field added here belongs to both through their
    // Base lines.
    RegisterComponent<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic);
    RegisterComponent<Button>("Button")
        .Base<Selectable>()
        .Field("onClick", &Button::onClick)
        .Method("Press", &Button::Press);
    // "isOn" and "group" are the raw private members, so writing them skips Set and SetGroup: no
    // event is raised and no other toggle is turned off at that moment. OnEnable later registers
    // with the group and updates the mark. SetIsOn is the route with all the effects.
    // registeredIn_ is left out because it is runtime state that Register and Unregister maintain.
    RegisterComponent<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("group", &Toggle::group_)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
    // The member list is not a field: it fills as toggles that name this group are enabled.
    RegisterComponent<ToggleGroup>("ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);

    // The member `priority` is registered as "layoutPriority"; the other names here match their
    // members.
    RegisterComponent<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight)
        .Field("layoutPriority", &LayoutElement::priority);
    RegisterComponent<LayoutGroup>("LayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
    // Takes padding and childAlignment from LayoutGroup's registration and adds only what concerns
    // the row itself.
    RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup")
        .Base<LayoutGroup>()
        .Field("spacing", &HorizontalLayoutGroup::spacing)
        .Field("childControlWidth", &HorizontalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalLayoutGroup::childForceExpandHeight);
    // The two axes are separate fields, so one can be fitted while the other is left
    // unconstrained.
    RegisterComponent<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
    // "onValueChanged" is also a Toggle field name; each Field call belongs to the component whose
    // chain it is in, so the two do not clash.
    RegisterComponent<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}

}  // namespace engine
