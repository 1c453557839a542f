// The host's plug-in messages and memory blocks, and the companion stand-in's replies byte by byte,
// as a module reaches them through the host interface.
#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host/failure.h"
#include "hostapi/messages.h"
#include "support/module_host.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class PluginMessagesTest : public testing::Test {
  public:
    void SetUp() override {
        module = host.loadLinked();
        app().newDocument(800, 600);
        app().loadCompanion("Hot Door CADtools");
        // The companion is loaded after the module, so it is the last loaded plug-in.
        companion = suite().loadedPlugins().back().plugin;
    }

    host::HostApp& app() { return host.app(); }
    hostapi::PluginMessageSuite& suite() { return app().pluginMessages(); }

    std::uint8_t* allocate(std::size_t size) {
        return static_cast<std::uint8_t*>(suite().allocateBlock(module, size));
    }
    // A block of size bytes with the module's reference at 16, then what fill writes.
    std::uint8_t* request(std::size_t size, const std::function<void(std::uint8_t*)>& fill = {}) {
        std::uint8_t* block = allocate(size);
        // The first 16 bytes are left for the header that prepareMessage writes. The sender's
        // reference follows as 8 little-endian bytes, and fill runs afterwards so a test can
        // overwrite it.
        store(block + 16, module, 8);
        if (fill) fill(block);
        return block;
    }
    // Prepares, sends, releases; returns the companion's own result.
    std::int32_t send(std::uint8_t* block, const std::string& selector,
                      const std::string& caller = "HDI_CADTOOLS") {
        EXPECT_TRUE(suite().prepareMessage(module, companion, block));
        // Starts at -99 so that a result sendMessage never sets cannot pass for 0.
        std::int32_t result = -99;
        // sendMessage returns the host's own status, 0 here; the companion's reply code arrives
        // through result.
        EXPECT_EQ(suite().sendMessage(module, companion, caller, selector, block, result), 0);
        EXPECT_TRUE(suite().releaseMessage(module, companion, block));
        return result;
    }
    static void store(std::uint8_t* at, std::uint64_t value, int size) {
        // Writes the low size bytes, least significant first, whatever the machine's byte order.
        // size must not exceed 8, because shifting a 64-bit value by 64 or more is undefined.
        for (int i = 0; i < size; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    static Bytes bytes(const std::uint8_t* at, std::size_t size) { return Bytes(at, at + size); }
    static Bytes littleEndian(double value) {
        Bytes out(8);
        // bit_cast keeps the double's bits, which store lays out little-endian, so 1.0 gives the
        // bytes of 0x3FF0000000000000, lowest first.
        store(out.data(), std::bit_cast<std::uint64_t>(value), 8);
        return out;
    }

    // Declared before the references, which SetUp fills in from this host.
    ModuleHost host;
    hostapi::PluginRef module = 0;
    hostapi::PluginRef companion = 0;
};

TEST_F(PluginMessagesTest, LoadedPluginsAreTheModulesThenTheCompanionUnderItsName) {
    auto plugins = suite().loadedPlugins();
    ASSERT_EQ(plugins.size(), 2u);
    EXPECT_EQ(plugins[0].name, "TrevalePlugin");
    EXPECT_EQ(plugins[0].plugin, module);
    EXPECT_EQ(plugins[1].name, "Hot Door CADtools");

    // Under its other name beside the first; loaded anew under one name, a new plug-in to the host.
    app().loadCompanion("\tHDICADtools");
    app().loadCompanion("Hot Door CADtools");
    plugins = suite().loadedPlugins();
    ASSERT_EQ(plugins.size(), 3u);
    EXPECT_EQ(plugins[1].name, "\tHDICADtools");
    EXPECT_EQ(plugins[2].name, "Hot Door CADtools");
    // The newest load under the companion's first name has a reference different from the one
    // SetUp kept.
    EXPECT_NE(plugins[2].plugin, companion);
    EXPECT_NE(plugins[1].plugin, module);
    EXPECT_TRUE(app().transcriptLog().contains("companion loaded as \"\\tHDICADtools\""));
    EXPECT_TRUE(app().transcriptLog().contains(
        "loaded plug-ins asked: \"TrevalePlugin\", \"\\tHDICADtools\", \"Hot Door CADtools\""));

    app().unloadCompanion();
    // unloadCompanion removes every companion load and leaves only the module, and companion()
    // then throws.
    EXPECT_EQ(suite().loadedPlugins().size(), 1u);
    EXPECT_THROW(app().companion(), host::HostFailure);
}

TEST_F(PluginMessagesTest, VersionReplyIsLittleEndianAfterTheValidByte) {
    app().companion().setVersion(11, -2, 258);
    std::uint8_t* block = request(48);
    // 48 bytes is the smallest block the version reply accepts; 47 is refused in
    // TheCompanionRefusesWhatItDoesNotKnow.
    EXPECT_EQ(send(block, "PUB_MSG_GET_VERSION"), 0);
    // Byte 40 is the valid flag. The three version numbers follow as two-byte little-endian values
    // from byte 42: 11 is 11 0, -2 is 0xfe 0xff, and 258 (0x0102) is 2 1.
    EXPECT_EQ(bytes(block + 40, 8), (Bytes{1, 0xcd, 11, 0, 0xfe, 0xff, 2, 1}));
    suite().freeBlock(module, block);
}

TEST_F(PluginMessagesTest, ScaleReplyIsValidOnlyForTheCurrentLayer) {
    const auto document = app().documents().currentDocument();
    const auto firstLayer = app().documents().currentLayerGroup(document);
    // The first pass asks about the current layer. The second adds a layer first and asks about
    // firstLayer again, which the test expects no longer to be current.
    for (const bool current : {true, false}) {
        SCOPED_TRACE(current);
        if (!current) app().documents().addLayer(document, "Layer 2");
        // The layer to ask about goes at byte 40, after the sender's reference; 1240 bytes is the
        // scale reply's minimum.
        std::uint8_t* block = request(1240, [&](std::uint8_t* b) { store(b + 40, firstLayer, 8); });
        EXPECT_EQ(send(block, "PUB_MSG_GET_CURR_SCALE"), 0);
        // The valid flag sits at 48, then the scale text from 49, and at 1080 the factor as a
        // little-endian double.
        EXPECT_EQ(block[48], current ? 1 : 0);
        if (current) {
            EXPECT_STREQ(reinterpret_cast<const char*>(block + 49), "1:1");
            EXPECT_EQ(bytes(block + 1080, 8), littleEndian(1.0));
        }
        suite().freeBlock(module, block);
    }
}

TEST_F(PluginMessagesTest, ViewReplyCarriesZThenXAsDoubles) {
    app().companion().setViewAngles(35.5, -145.25);
    std::uint8_t* block = request(1136);
    EXPECT_EQ(send(block, "PUB_MSG_GET_CURR_AXO_VIEW"), 0);
    EXPECT_EQ(block[40], 1);
    // The first value given to setViewAngles lands at 1088 and the second at 1096, each as a
    // little-endian double.
    EXPECT_EQ(bytes(block + 1088, 8), littleEndian(35.5));
    EXPECT_EQ(bytes(block + 1096, 8), littleEndian(-145.25));
    suite().freeBlock(module, block);
}

TEST_F(PluginMessagesTest, RepliesAreInvalidWithoutTheSendersReference) {
    for (const auto& [selector, size, validAt] :
         {std::tuple{"PUB_MSG_GET_VERSION", 48, 40},
          std::tuple{"PUB_MSG_GET_CURR_AXO_VIEW", 1136, 40}}) {
        SCOPED_TRACE(selector);
        // module + 1 is not the sender's reference. The send still returns 0, but the reply's
        // valid flag stays 0.
        std::uint8_t* block = request(size, [&](std::uint8_t* b) { store(b + 16, module + 1, 8); });
        EXPECT_EQ(send(block, selector), 0);
        EXPECT_EQ(block[validAt], 0);
        suite().freeBlock(module, block);
    }
}

TEST_F(PluginMessagesTest, TheCompanionRefusesWhatItDoesNotKnow) {
    struct Case {
        const char* caller;
        const char* selector;
        std::size_t size;
        std::int32_t result;
    };
    for (const Case& c :
         {Case{"HDI_CADTOOLS", "PUB_MSG_GET_NOTHING", 1240, host::Companion::unknownMessage},
          Case{"OTHER", "PUB_MSG_GET_VERSION", 48, host::Companion::unknownMessage},
          Case{"HDI_CADTOOLS", "PUB_MSG_GET_VERSION", 47, host::Companion::blockTooSmall},
          Case{"HDI_CADTOOLS", "PUB_MSG_GET_CURR_SCALE", 1239, host::Companion::blockTooSmall},
          Case{"HDI_CADTOOLS", "PUB_MSG_GET_CURR_AXO_VIEW", 1135,
               host::Companion::blockTooSmall}}) {
        SCOPED_TRACE(c.selector);
        std::uint8_t* block = request(c.size);
        // Snapshot taken before sending. prepareMessage rewrites only the first 16 bytes, so the
        // rest must come back unchanged.
        const Bytes before = bytes(block, c.size);
        EXPECT_EQ(send(block, c.selector, c.caller), c.result);
        // Only the host's header changed: the companion wrote no reply.
        EXPECT_EQ(bytes(block + 16, c.size - 16), Bytes(before.begin() + 16, before.end()));
        suite().freeBlock(module, block);
    }
}

TEST_F(PluginMessagesTest, PreparingWritesTheHostsHeaderForTheReceiver) {
    std::uint8_t* block = allocate(48);
    ASSERT_TRUE(suite().prepareMessage(module, companion, block));
    hostapi::MessageHeader header;
    // memcpy reads the header without assuming the byte block is aligned for MessageHeader.
    std::memcpy(&header, block, sizeof header);
    EXPECT_EQ(header.suites, &app().suites());
    // The header carries the receiver's reference, not the sender's.
    EXPECT_EQ(header.plugin, companion);
    EXPECT_TRUE(suite().releaseMessage(module, companion, block));
    suite().freeBlock(module, block);
}

TEST_F(PluginMessagesTest, AMessageToOneOfOurModulesReachesItsEntryPoint) {
    // The module is started so that its entry point takes messages. It does not handle this
    // selector, so result is statusUnhandled while the host itself returns 0.
    host.app().startUp();
    std::uint8_t* block = allocate(48);
    ASSERT_TRUE(suite().prepareMessage(module, module, block));
    std::int32_t result = -1;
    EXPECT_EQ(
        suite().sendMessage(module, module, "HDI_CADTOOLS", "PUB_MSG_GET_VERSION", block, result),
        0);
    EXPECT_EQ(result, hostapi::statusUnhandled);
    EXPECT_TRUE(suite().releaseMessage(module, module, block));
    suite().freeBlock(module, block);
    host.app().shutDown();
}

TEST_F(PluginMessagesTest, FailuresTheSessionSetsAreReportedAndWrittenDown) {
    app().setBlockAllocationFails(true);
    // With allocation set to fail, allocateBlock returns nullptr instead of throwing.
    EXPECT_EQ(allocate(48), nullptr);
    app().setBlockAllocationFails(false);

    std::uint8_t* block = request(48);
    app().setPrepareMessageFails(true);
    EXPECT_FALSE(suite().prepareMessage(module, companion, block));
    app().setPrepareMessageFails(false);
    // Once the switch is off, the same block prepares normally.
    ASSERT_TRUE(suite().prepareMessage(module, companion, block));

    app().setSendMessageError(42);
    std::int32_t result = 0;
    // The injected error 42 comes back from sendMessage itself, and the companion never sees the
    // message.
    EXPECT_EQ(suite().sendMessage(module, companion, "HDI_CADTOOLS", "PUB_MSG_GET_VERSION", block,
                                  result),
              42);
    EXPECT_TRUE(app().companion().received().empty());  // not delivered

    app().setReleaseMessageFails(true);
    EXPECT_FALSE(suite().releaseMessage(module, companion, block));
    // The block is freed even though releasing it failed.
    suite().freeBlock(module, block);

    // Each refusal is also written to the transcript, with the sizes, names and error code.
    for (const char* line :
         {"memory block of 48 bytes refused to TrevalePlugin ((linked))",
          "prepareMessage refused for a message to \"Hot Door CADtools\"",
          "message HDI_CADTOOLS / PUB_MSG_GET_VERSION from TrevalePlugin ((linked)) to \"Hot Door "
          "CADtools\" in a block of 48 bytes: not delivered, error 42",
          "releaseMessage refused for a message to \"Hot Door CADtools\""}) {
        EXPECT_TRUE(app().transcriptLog().contains(line)) << line;
    }
}

// Each misuse names its operation and stops the module's call.
TEST_F(PluginMessagesTest, MisuseIsReportedLoudly) {
    struct Case {
        const char* name;
        std::function<void(PluginMessagesTest&)> act;
        const char* rule;
    };
    // All cases share one fixture and run in order, so whatever one leaves behind, such as the
    // module loaded as Other, stays for the next. Unloading the companion therefore comes last.
    const Case cases[] = {
        {"free twice",
         [](PluginMessagesTest& t) {
             void* block = t.allocate(8);
             t.suite().freeBlock(t.module, block);
             t.suite().freeBlock(t.module, block);
         },
         "freeBlock: TrevalePlugin ((linked)) named a memory block the host did not give"},
        {"foreign address",
         [](PluginMessagesTest& t) {
             // A stack array that the host never allocated.
             std::uint8_t local[64];
             t.suite().prepareMessage(t.module, t.companion, local);
         },
         "prepareMessage: TrevalePlugin ((linked)) named a memory block the host did not give"},
        {"another module's block",
         [](PluginMessagesTest& t) {
             const auto other = t.host.load("Other");
             void* block = t.suite().allocateBlock(other, 48);
             t.suite().prepareMessage(t.module, t.companion, block);
         },
         "named a memory block lent to TrevalePlugin (Other.aip)"},
        {"unknown target",
         [](PluginMessagesTest& t) { t.suite().prepareMessage(t.module, 999, t.allocate(48)); },
         "prepareMessage: the plug-in reference 999 names no loaded plug-in"},
        {"block too small for the header",
         [](PluginMessagesTest& t) {
             // 15 bytes is one short of the 16-byte header that prepareMessage writes.
             t.suite().prepareMessage(t.module, t.companion, t.allocate(15));
         },
         "prepareMessage: a block of 15 bytes cannot hold the host's message header"},
        {"send unprepared",
         [](PluginMessagesTest& t) {
             std::int32_t result = 0;
             t.suite().sendMessage(t.module, t.companion, "HDI_CADTOOLS", "PUB_MSG_GET_VERSION",
                                   t.allocate(48), result);
         },
         "in a block not prepared for it"},
        {"send after release",
         [](PluginMessagesTest& t) {
             void* block = t.allocate(48);
             t.suite().prepareMessage(t.module, t.companion, block);
             t.suite().releaseMessage(t.module, t.companion, block);
             std::int32_t result = 0;
             t.suite().sendMessage(t.module, t.companion, "HDI_CADTOOLS", "PUB_MSG_GET_VERSION",
                                   block, result);
         },
         "in a block not prepared for it"},
        {"release for another target",
         [](PluginMessagesTest& t) {
             void* block = t.allocate(48);
             t.suite().prepareMessage(t.module, t.companion, block);
             // Released naming the module as the target, though the block was prepared for the
             // companion.
             t.suite().releaseMessage(t.module, t.module, block);
         },
         "for a block prepared for another plug-in"},
        {"allocate for no module", [](PluginMessagesTest& t) { t.suite().allocateBlock(77, 8); },
         "allocateBlock: the module reference 77 names no loaded module"},
        // Last: the companion stays unloaded.
        {"unloaded companion",
         [](PluginMessagesTest& t) {
             void* block = t.allocate(48);
             t.app().unloadCompanion();
             t.suite().prepareMessage(t.module, t.companion, block);
         },
         "names no loaded plug-in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called straight, not from a module's message: the exception carries the rule.
        try {
            // Called outside any module message, so the Misuse reaches this catch instead of being
            // swallowed by an entry point.
            c.act(*this);
            ADD_FAILURE() << "no misuse reported";
        } catch (const hostapi::Misuse& misuse) {
            EXPECT_NE(std::string(misuse.what()).find(c.rule), std::string::npos) << misuse.what();
            // Every rule text starts with the suite name, checked as a prefix by rfind at 0.
            EXPECT_EQ(std::string(misuse.what()).rfind("PluginMessageSuite::", 0), 0u)
                << misuse.what();
        }
    }
}

TEST(PluginMessagesShutDown, ABlockLeftUnfreedStopsTheSession) {
    ModuleHost host;
    const auto module = host.loadLinked();
    host.app().startUp();
    // The block is allocated and never freed, so shutDown has to fail.
    host.app().pluginMessages().allocateBlock(module, 48);
    try {
        host.app().shutDown();
        FAIL() << "no failure";
    } catch (const host::HostFailure& failure) {
        EXPECT_STREQ(failure.what(),
                     "Trevale ((linked)) left 1 memory block(s) unfreed at shut-down");
    }
    // Even after the failure the host holds no blocks: shutDown still lets go of the unfreed one.
    EXPECT_EQ(host.app().memoryBlocksHeld(), 0u);
}

}  // namespace
