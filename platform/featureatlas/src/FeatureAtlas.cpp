/*
 * Keeps a capability answer as raw text without interpreting it.
 */
#include "FeatureAtlas/FeatureAtlas.h"

namespace FeatureAtlas {

void CapabilityText::Parse(const std::string& answer) {
    m_text = answer;
    m_parsed = true;
}

}  // namespace FeatureAtlas
