#include "include/tevkor/language_texts.h"
#include "include/tevkor/popup_toolbar.h"

#include <algorithm>
#include <array>

namespace ControlKit {

namespace {
// Item data of the empty entry; a choice's entry holds its position in the choices.
constexpr int NoChoice = -1;
// Characters the closed selector shows; the list is as wide as its names.
constexpr int MinimumLength = 8;
// The selector's own entries in the host's text table.
constexpr unsigned NoSectionText = 72000509;
constexpr unsigned PickInModelText = 72000510;

} // namespace

const QString SectionDescription::ResetButtonPlaceholderAffix = QStringLiteral("  \u00d7");

struct SectionSelector::Private {
    std::vector<SectionDescription> choices;
    int initDepth = 0;
    int currentId = 0;
    int currentTb = 0;
    bool hidden = false; // the Sections button is hidden
};

SectionSelector::SectionSelector(QWidget* parent) : QComboBox(parent), d(std::make_unique<Private>()) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(MinimumLength);
    setFocusPolicy(Qt::NoFocus);
    addItem(LanguageTextLine(NoSectionText), NoChoice);
    setVisible(false); // shown once there is something to choose
    connect(this, &QComboBox::activated, this, &SectionSelector::OnActivated);
}

SectionSelector::~SectionSelector() = default;

void SectionSelector::BeginInit() {
    ++d->initDepth;
}

void SectionSelector::EndInit() {
    if (d->initDepth > 0 && --d->initDepth == 0)
        SetCurrentSection(d->currentId, d->currentTb);
}

void SectionSelector::SetChoices(std::vector<SectionDescription> choices) {
    d->choices = std::move(choices);
    clear();
    addItem(LanguageTextLine(NoSectionText), NoChoice);
    for (int i = 0; i < int(d->choices.size()); ++i) {
        const SectionDescription& choice = d->choices[size_t(i)];
        if (choice.IsSeparator) {
            insertSeparator(count());
            continue;
        }
        // The entry without a name picks a section in the model.
        addItem(choice.Name.isEmpty() ? LanguageTextLine(PickInModelText) : choice.Name, i);
    }
    setCurrentIndex(0);
    if (!d->hidden)
        setVisible(count() > 1);
}

void SectionSelector::SetSelectorVisible(bool visible) {
    d->hidden = !visible;
    setVisible(visible && count() > 1);
}

void SectionSelector::SetCurrentSection(int sectionId, int sectionTbNr) {
    d->currentId = sectionId;
    d->currentTb = sectionTbNr;
    if (d->initDepth > 0)
        return;
    int row = 0;
    for (int r = 1; r < count(); ++r) {
        const int choice = itemData(r).toInt();
        if (choice < 0 || choice >= int(d->choices.size()))
            continue;
        const SectionDescription& c = d->choices[size_t(choice)];
        if (sectionId > 0 && c.SectionId == sectionId && c.SectionTbNr == sectionTbNr) {
            row = r;
            break;
        }
    }
    setCurrentIndex(row);
}

int SectionSelector::CurrentSectionId() const {
    const int choice = currentData().toInt();
    return choice >= 0 && choice < int(d->choices.size()) ? d->choices[size_t(choice)].SectionId : 0;
}

void SectionSelector::OnActivated(int index) {
    const int choice = itemData(index).toInt();
    if (choice < 0 || choice >= int(d->choices.size())) {
        // Copied first: the command may refill the selector.
        if (const auto command = NoSelectionCommand)
            command();
        return;
    }
    const SectionDescription chosen = d->choices[size_t(choice)];
    if (chosen.ActivationCommand)
        chosen.ActivationCommand(chosen);
}

} // namespace ControlKit
