/*
 * Hands out new Guid identifiers by callback, through a generator chosen on waking.
 */
#include "project_store/ProjectGuids.h"

#include "core/IOC.h"

namespace Arbelt::QvSL {

void ProjectGuids::DefaultGuidGenerator::Generate(
    int count, std::function<void(const Error&, std::vector<Formats::Guid>)> callback) {
  std::vector<Formats::Guid> guids;
  // A count of zero or less gives an empty list, still with NoError.
  for (int i = 0; i < count; ++i) guids.push_back(Formats::Guid::NewGuid());
  callback(Error::NoError(), std::move(guids));
}

void ProjectGuids::Awake_Internal() {
  Project<Formats::Guid>::Awake_Internal();
  IGuidGenerator* registered = QvCommon::IOC::Resolve<IGuidGenerator>();
  // Not owned: a registered generator must outlive its use here; one registered later goes
  // unnoticed.
  m_generator = registered ? registered : &m_defaultGenerator;
}

void ProjectGuids::GenerateIdentifiers(int count,
                                       std::function<void(const Error&, std::vector<Formats::Guid>)> callback) {
  m_generator->Generate(count, std::move(callback));
}

}  // namespace Arbelt::QvSL
