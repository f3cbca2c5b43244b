/*
 * Shows one module as a tappable box with points and a proficiency badge, and turns taps into an
 * event or a callout. A data change runs through commitData(), refreshSkin(), resizeContent() and
 * layoutContent() in that order, each step reading what the one before left in the controls. The
 * tap handlers work from module_, the record kept by the last commit, so they do nothing until one
 * has been stored.
 */
#include "app/view/renderers/MenuModuleItemRenderer.h"

#include "app/control/event/MenuEvent.h"
#include "app/view/panels/MenuModuleCallout.h"
#include "platform/controls/Callout.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/Image.h"

namespace vindel::view::renderers {

namespace ControlEvents = platform::controls::ControlEvents;
namespace nav = business::service::vo::navigation;
using control::event::MenuEvent;
using platform::controls::Button;
using platform::controls::Label;
using platform::controls::ToggleButton;

// Builds the text from the last digit forwards, with n counting the digits already placed. For
// 1234567 a dot goes in before the fourth and seventh digits from the right, giving "1.234.567";
// 123 gets none, since a dot is added only when another digit follows. The sign is put on at the
// end so that it never counts as a digit.
std::string groupedDigits(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    int n = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (n && n % 3 == 0) out.insert(out.begin(), '.');
        out.insert(out.begin(), *it);
        ++n;
    }
    return value < 0 ? "-" + out : out;
}

// callout_ is a weak reference, so this gives null once the callout is gone as well as before the
// first one is opened.
platform::controls::Callout* MenuModuleItemRenderer::callout() const {
    return dynamic_cast<platform::controls::Callout*>(callout_.get());
}

const std::string& MenuModuleItemRenderer::proficiencyText(int code) const {
    switch (code) {
        case nav::NavigationNodeResponseVO::NODE_PROFICIENCY_GOOD: return strProficiencyGood;
        case nav::NavigationNodeResponseVO::NODE_PROFICIENCY_REGULAR: return strProficiencyRegular;
        case nav::NavigationNodeResponseVO::NODE_PROFICIENCY_BAD: return strProficiencyBad;
        default: return strProficiencyNeverDone;
    }
}

void MenuModuleItemRenderer::initialize() {
    auto box = std::make_unique<ToggleButton>();
    // A tap must not flip the selection: commitData() alone sets it, and refreshSkin() reads it to
    // choose the bird.
    box->isToggle = false;
    box->addStyleName(BTN_BACKGROUND_NAME);
    box->iconPosition = platform::controls::IconPosition::Manual;
    box_ = &addChild(std::move(box));
    subs_.push_back(box_->on(ControlEvents::TRIGGERED, [this](platform::events::Event&) { onBox(); }));
    auto points = std::make_unique<Label>();
    points->addStyleName(LBL_POINTS_NAME);
    // The label lies over the box, so it lets touches through to it.
    points->setTouchable(false);
    lblPoints_ = &addChild(std::move(points));
    auto badge = std::make_unique<Button>();
    badge->addStyleName(BTN_PROFICIENCY_NAME);
    btnProficiency_ = &addChild(std::move(badge));
    subs_.push_back(btnProficiency_->on(ControlEvents::TRIGGERED, [this](platform::events::Event&) { onBadge(); }));
}

void MenuModuleNoScoreItemRenderer::initialize() {
    MenuModuleItemRenderer::initialize();
    // Hiding it once is enough, because commitData() changes only the text of this label and never
    // its visibility.
    if (auto* points = lblPoints()) points->setVisible(false);
}

void MenuModuleItemRenderer::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA);
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool layout = isInvalid(INVALIDATION_FLAG_LAYOUT);
    if (data) {
        commitData();
        // Must follow commitData(), which sets the module_ and the box selection that the skin is
        // chosen from.
        refreshSkin();
    }
    if (data || size) resizeContent();
    if (data || size || layout) layoutContent();
}

void MenuModuleItemRenderer::commitData() {
    if (!item()) return;
    try {
        module_ = item();
        const auto& m = *module_;
        const bool marked = m.Indicado() || m.Notificado() || m.Reforco();
        box_->setLabel(m.Nome().value_or(""));
        // A locked module is never selected, even when marked, so it shows no bird.
        box_->setSelected(marked && !m.Bloqueado(), ToggleButton::Notify::No);
        box_->setEnabled(!m.Bloqueado());
        // Above level 2 the points read as score/maximum, such as "340/1000", and the badge is
        // hidden; up to level 2 they are a grouped total, such as "1.234". onBadge() repeats this
        // limit as IdNivel() >= 3, so the two must change together.
        if (m.IdNivel() > 2) {
            lblPoints_->setText(std::to_string(m.Pontuacao()) + "/" + std::to_string(m.MaximaPontuacao()));
            btnProficiency_->setVisible(false);
        } else {
            lblPoints_->setText(groupedDigits(m.Pontuacao()));
            btnProficiency_->setVisible(true);
        }
    } catch (const std::exception& cause) {
        reportCommitFailure(cause);
    }
}

void MenuModuleItemRenderer::refreshSkin() {
    if (!module_) return;
    const auto& m = *module_;
    if (box_->isSelected()) {
        // Notified wins over reinforcement when both are set; 0 is left for a module that is only
        // indicated.
        const int type = m.Notificado() ? TYPE_NOTIFIED : m.Reforco() ? TYPE_REINFORCEMENT : 0;
        if (auto bird = iconTypeSelector.valueFor(type)) box_->setDefaultIcon(std::make_unique<platform::display::Image>(bird));
    } else {
        box_->setDefaultIcon(nullptr);
    }
    if (auto badge = proficiencyTypeSelector.valueFor(m.NodeProficiency)) {
        auto skin = std::make_unique<platform::display::Image>(badge);
        badgeSkin_ = skin.get();
        btnProficiency_->setDefaultSkin(std::move(skin));
    }
}

void MenuModuleItemRenderer::resizeContent() {
    if (!box_) return;
    if (box_->actualWidth() <= 0) box_->validate();
    // The card takes its size from the box. Invalidate::No is used because this already runs
    // inside draw().
    setSizeInternal(box_->actualWidth(), box_->actualHeight(), Invalidate::No);
}

void MenuModuleItemRenderer::layoutContent() {
    if (!box_) return;
    box_->validate();
    // Each part is centred in the height left between the paddings: with height 100, paddings of
    // 10 and an icon 40 high, innerH is 80 and y is 10 + 20 = 30.
    const double innerH = actualHeight() - paddingTop() - paddingBottom();
    if (auto* icon = box_->currentIcon()) {
        icon->setPosition(paddingLeft(), paddingTop() + (innerH - icon->height()) / 2);
    }
    // Validated first so that the centring below uses the size of the new text.
    lblPoints_->validate();
    lblPoints_->setPosition((actualWidth() - lblPoints_->actualWidth()) / 2,
                            paddingTop() + (innerH - lblPoints_->actualHeight()) / 2);
    btnProficiency_->validate();
    btnProficiency_->setPosition(actualWidth() - paddingRight() - btnProficiency_->actualWidth(),
                                 paddingTop() + (innerH - btnProficiency_->actualHeight()) / 2);
}

void MenuModuleItemRenderer::onBox() {
    if (!module_ || module_->Bloqueado() || !dispatcher) return;
    MenuEvent event(MenuEvent::MODULESELECTED, false, module_);
    dispatcher->dispatchEvent(event);
}

void MenuModuleItemRenderer::onBadge() {
    if (!module_ || module_->IdNivel() >= 3 || !stage()) return;
    platform::display::TexturePtr legend;
    switch (module_->NodeProficiency) {
        case nav::NavigationNodeResponseVO::NODE_PROFICIENCY_GOOD: legend = textureProficiencyGood; break;
        case nav::NavigationNodeResponseVO::NODE_PROFICIENCY_REGULAR: legend = textureProficiencyRegular; break;
        case nav::NavigationNodeResponseVO::NODE_PROFICIENCY_BAD: legend = textureProficiencyBad; break;
        default: legend = textureProficiencyNeverDone;
    }
    auto content = std::make_unique<panels::MenuModuleCallout>(legend, proficiencyText(module_->NodeProficiency));
    callout_ = &platform::controls::Callout::show(std::move(content), *btnProficiency_);
}

void MenuModuleItemRenderer::dispose() {
    // Handlers go first so that no tap arrives during teardown; the callout is closed while the
    // badge it is anchored to still exists.
    subs_.clear();
    if (auto* c = callout()) c->close();
    AbstractMenuItemRenderer::dispose();
    module_.reset();
}

}  // namespace vindel::view::renderers
