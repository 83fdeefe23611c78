/*
 * Declares a family of classes that differ only in name, so that each kind of capability answer
 * has its own type. They inherit one base, which holds the answer's text and a flag that starts
 * out false. A caller hands the answer to Parse, then reads it back through the accessors; nothing
 * here splits it into fields.
 */
#pragma once
// Capability documents of publish servers and sign terminals (stand-in): each class takes a device's
// capability answer unchanged through Parse and keeps it.
#include <string>

namespace FeatureAtlas {

class CapabilityText {
public:
    void Parse(const std::string& answer);
    // Refers to the member itself, so the reference must not outlive the object.
    const std::string& text() const { return m_text; }
    bool parsed() const { return m_parsed; }

private:
    std::string m_text;
    bool m_parsed = false;
};

// The expansion ends with its own semicolon, so the uses below carry none.
#define FEATUREATLAS_CLASS(NAME) \
    class NAME : public CapabilityText {};

FEATUREATLAS_CLASS(MaterialAbility)
FEATUREATLAS_CLASS(MaterialSearchAbility)
FEATUREATLAS_CLASS(Program)
FEATUREATLAS_CLASS(ProgramSearchAbility)
FEATUREATLAS_CLASS(ProgramDynamicCap)
FEATUREATLAS_CLASS(Page)
FEATUREATLAS_CLASS(PlaySchedule)
FEATUREATLAS_CLASS(TerminalAbility)
FEATUREATLAS_CLASS(ControlParam)
FEATUREATLAS_CLASS(TerminalGroupAbility)
FEATUREATLAS_CLASS(PublishServerCap)
FEATUREATLAS_CLASS(WinDynamicCap)
FEATUREATLAS_CLASS(TemplateCap)
FEATUREATLAS_CLASS(TemplateSearchCap)
FEATUREATLAS_CLASS(User)
FEATUREATLAS_CLASS(PublishServerUser)
FEATUREATLAS_CLASS(UserRoleCap)
FEATUREATLAS_CLASS(Organization)
FEATUREATLAS_CLASS(TouchWndMaterial)
FEATUREATLAS_CLASS(AudioWidMatarialAbility)
FEATUREATLAS_CLASS(InsertCharacterCfgAbility)
FEATUREATLAS_CLASS(AdbDebugAbility)
FEATUREATLAS_CLASS(TerminalManagerCapability)
FEATUREATLAS_CLASS(BasicCapability)
FEATUREATLAS_CLASS(SecurityAbility)

namespace ipclinkcap {
FEATUREATLAS_CLASS(BindIPC)
FEATUREATLAS_CLASS(TerminalOthers)
}  // namespace ipclinkcap

namespace batchterminalset {
FEATUREATLAS_CLASS(BatchTerminalAbilitys)
}  // namespace batchterminalset

#undef FEATUREATLAS_CLASS

}  // namespace FeatureAtlas
