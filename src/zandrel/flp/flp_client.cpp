#include "zandrel/flp/flp_client.h"

#include "zandrel/core/debug_log.h"
#include "zandrel/core/text.h"
#include "zandrel/flp/parameter_access.h"
#include "zandrel/flp/state_blob.h"

#include <bit>
#include <limits>

namespace zandrel::flp {
namespace {

constexpr int nativeWindowBackend = 0;
constexpr int hugeEditorPixels = 32768;
constexpr std::intptr_t tableBytesPerParameter = 8;

float floatInLowBits(std::intptr_t value) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(value));
}

std::uint32_t infoFlagsOf(const Client& client) {
    const PlugInIdentity& identity = client.identity();
    const bool endlessTail = client.tailLengthSeconds() == std::numeric_limits<float>::infinity();
    return InfoFlag::always | (identity.isInstrument ? InfoFlag::generator : 0) |
           (identity.hasEditor ? 0 : InfoFlag::noEditor) |
           (identity.takesMidiInput ? InfoFlag::takesNotes : 0) |
           (identity.givesMidiOutput ? InfoFlag::midiOutput : 0) | (endlessTail ? InfoFlag::endlessTail : 0);
}

} // namespace

FLPCLient::FLPCLient(const Methods& table, TFruityPlugHost& host, std::intptr_t tag, Owned<Client> wrapped)
    : TFruityPlug{.methods = &table, .hostTag = tag, .infoBlock = &info},
      hostCommand{host, tag}, client{std::move(wrapped)} {
    info = {.longName = copyText(longName, client->identity().productName).data(),
            .shortName = copyText(shortName, client->identity().productName).data(),
            .flags = infoFlagsOf(*client),
            .parameterCount = static_cast<std::int32_t>(client->parameters().size())};
    client->attachHostCommand(hostCommand);
    if (client->identity().takesMidiInput)
        hostCommand.requestMidiInput();
    hostCommand.sendStartupNotice();
}

/// Closing can end an edit, and the host may answer that with calls: they must find everything still here.
FLPCLient::~FLPCLient() {
    showEditor(nullptr);
}

bool FLPCLient::hasUsableLayout() const {
    return client->supportsLayout(client->identity().isInstrument ? generatorLayout : effectLayout);
}

std::intptr_t FLPCLient::dispatch(PlugRequest request, std::intptr_t index, std::intptr_t value) {
    switch (request) {
    case PlugRequest::showEditor: showEditor(reinterpret_cast<void*>(value)); break;
    case PlugRequest::announceCapabilities: announceCapabilities(); break;
    case PlugRequest::setBlockSize: settings.setBlockSize(value); break;
    case PlugRequest::setSampleRate: settings.setSampleRate(value); break;
    case PlugRequest::getEditorSizeRange:
        writeEditorSizeRange(reinterpret_cast<EditorSizeRange*>(index),
                             reinterpret_cast<EditorSizeStep*>(value));
        break;
    case PlugRequest::loadPreset: loadPreset(index); break;
    case PlugRequest::setEnabled: settings.bypassed = value == 0; break;
    case PlugRequest::setPlaying: settings.isPlaying = value != 0; break;
    case PlugRequest::songPositionChanged: settings.jumpTo(hostCommand.querySongPosition().ticks); break;
    case PlugRequest::setSamplesPerTick: settings.samplesPerTick = floatInLowBits(value); break;
    case PlugRequest::isParameterStepped: return isParameterStepped(index) ? 1 : 0;
    case PlugRequest::getParameterTableBytes:
        return std::ssize(client->parameters()) * tableBytesPerParameter;
    case PlugRequest::confirmSupport: return 1;
    }
    return 0;
}

void FLPCLient::exchangeState(IStream* stream, std::int32_t save) {
    if (static_cast<std::uint8_t>(save) != 0)
        saveState(client->presetBank(), *stream);
    else
        restoreState(client->presetBank(), *stream);
}

void FLPCLient::writeName(NameSection section, std::int32_t index, std::int32_t /*value*/, char* text) {
    const std::span<char> buffer{text, nameBytes};
    const Parameter* parameter = client->findParameter(index);
    const Preset* preset = findPreset(index);
    if (section == NameSection::parameterName && parameter != nullptr)
        copyText(buffer, parameter->displayName());
    else if (section == NameSection::parameterValue && parameter != nullptr)
        writeValueText(*parameter, buffer);
    else if (section == NameSection::presetName && preset != nullptr)
        copyText(buffer, preset->name);
}

std::intptr_t FLPCLient::hostEvent(HostEvent event, std::intptr_t value) {
    if (event == HostEvent::tempo)
        settings.tempoBpm = floatInLowBits(value);
    return 0;
}

std::intptr_t FLPCLient::accessParameter(std::int32_t index, std::intptr_t value, std::int32_t flags) {
    const auto lowBits = static_cast<std::uint32_t>(value);
    Parameter* parameter = client->findParameter(index);
    return parameter == nullptr ? lowBits
                                : flp::accessParameter(*parameter, lowBits, flags, hostCommand.hostVersion());
}

std::intptr_t FLPCLient::Voice_ProcessEvent(std::intptr_t handle, std::int32_t eventId,
                                            std::intptr_t /*value*/, std::int32_t /*flags*/) {
    if (handle != 0)
        debugLog("TODO Voice_ProcessEvent %d\n", eventId);
    return 0;
}

void FLPCLient::showEditor(void* parentWindow) {
    const std::lock_guard guard{editorLock};
    if (parentWindow == nullptr) {
        if (IGraphics* editor = client->editor())
            editor->closeEditor();
        editorHandle = nullptr;
    } else if (IGraphics* editor = client->ensureEditor()) {
        editorHandle = editor->openEditor(parentWindow, nullptr, *client, nativeWindowBackend);
    }
}

void FLPCLient::writeEditorSizeRange(EditorSizeRange* range, EditorSizeStep* step) {
    const std::lock_guard guard{editorLock};
    const IGraphics* editor = client->ensureEditor();
    if (editor == nullptr)
        return;
    const EditorSize smallest = editor->snapToAllowedSize({1, 1});
    const EditorSize largest = editor->snapToAllowedSize({hugeEditorPixels, hugeEditorPixels});
    *range = {smallest.width, smallest.height, largest.width, largest.height};
    *step = {1, 1};
}

void FLPCLient::announceCapabilities() {
    hostCommand.announcePresetCount(std::ssize(client->presetBank().presets()));
    if (client->identity().givesMidiOutput)
        hostCommand.announceMidiOutput();
}

void FLPCLient::loadPreset(std::intptr_t index) {
    if (const Preset* preset = findPreset(index))
        client->presetBank().apply(*preset);
}

bool FLPCLient::isParameterStepped(std::intptr_t index) const {
    const Parameter* parameter = client->findParameter(index);
    return parameter != nullptr && parameter->isStepped();
}

const Preset* FLPCLient::findPreset(std::intptr_t index) const {
    const std::span<const Preset> presets = client->presetBank().presets();
    return index >= 0 && index < std::ssize(presets) ? &presets[index] : nullptr;
}

} // namespace zandrel::flp
