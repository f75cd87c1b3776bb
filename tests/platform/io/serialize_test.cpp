// Fields that hold plain records, one or a list: read from objects of their
// fields, written back the same way, left alone by a value that does not fit.
#include <gtest/gtest.h>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/io/json.h"
#include "platform/io/serialize.h"

using namespace tw;

namespace {

// The order here must match the name lists given to Enum at registration, since the first name
// stands for value 0. "Add" is second in both, so it reads as SerKind::Add.
enum class SerKind { Change, Add, Reduce };

class SerRecords : public Component {
    TW_COMPONENT(SerRecords)
public:
    struct Step {
        std::string name;
        // Deliberately not zero, so a test can tell a default that was kept from an int that was
        // merely zeroed.
        int count = 5;
        SerKind kind = SerKind::Change;
        std::vector<std::string> words;
    };
    struct Pair {
        std::string key = "unset";
        std::string value;
    };
    std::vector<Step> steps;
    Pair pair;
};

// The strings are the JSON keys, and the tests look fields up by them. The nested builders
// register the fields inside each record, and a key missing there is refused as "unknown field".
TW_REGISTER(SerRecords, Component) {
    type.Records("steps", &SerRecords::steps, [](RecordBuilder<SerRecords::Step>& r) {
        r.Field("name", &SerRecords::Step::name);
        r.Field("count", &SerRecords::Step::count);
        r.Enum("kind", &SerRecords::Step::kind, {"Change", "Add", "Reduce"});
        r.Field("words", &SerRecords::Step::words);
    });
    type.Record("pair", &SerRecords::pair, [](RecordBuilder<SerRecords::Pair>& r) {
        r.Field("key", &SerRecords::Pair::key);
        r.Field("value", &SerRecords::Pair::value);
    });
}

Json Parse(const std::string& text) {
    Json json;
    std::string error;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns Json.
    EXPECT_TRUE(ParseJson(text, json, error)) << error;
    return json;
}

class SerializeRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        node_ = Node::Create("Holder");
        holder_ = node_->AddComponent<SerRecords>();
    }
    void TearDown() override { Frame::Reset(); }

    // Reads `text` into the field; "" or the error.
    std::string Read(const std::string& field, const std::string& text) {
        // Lives only for this call. That is enough here because neither record has a reference
        // field that would need resolving afterwards.
        PendingRefs pending;
        ReadContext context{RefScope{}, "Templates/T.json: Holder", pending};
        std::string error;
        const FieldInfo* info = holder_->Type().FindField(field);
        EXPECT_NE(info, nullptr);
        // Folds the result and the message into one string, so a single comparison shows success
        // or prints the reason.
        return ReadField(*holder_, *info, Parse(text), context, error) ? "" : error;
    }
    Json Written(const std::string& field) { return WriteField(*holder_, *holder_->Type().FindField(field)); }

    Node* node_ = nullptr;
    SerRecords* holder_ = nullptr;
};

TEST_F(SerializeRecordsTest, ListReadsEveryRecordAndKeepsDefaultsOfFieldsLeftOut) {
    // The second record gives only a name. Its count of 5 and kind of Change must therefore come
    // from the member initialisers of Step.
    ASSERT_EQ(Read("steps", R"([{"name": "Door", "count": 2, "kind": "Add", "words": ["a", "b"]}, {"name": "Lamp"}])"),
              "");
    ASSERT_EQ(holder_->steps.size(), 2u);
    EXPECT_EQ(holder_->steps[0].name, "Door");
    EXPECT_EQ(holder_->steps[0].count, 2);
    EXPECT_EQ(holder_->steps[0].kind, SerKind::Add);
    EXPECT_EQ(holder_->steps[0].words, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(holder_->steps[1].count, 5);
    EXPECT_EQ(holder_->steps[1].kind, SerKind::Change);
}

TEST_F(SerializeRecordsTest, WrittenRecordsReadBackTheSame) {
    // Each field gets a value other than its default, so the round trip does not depend on how
    // defaults are written.
    const std::string steps = R"([{"name":"Door","count":2,"kind":"Reduce","words":["x"]}])";
    const std::string pair = R"({"key":"Door","value":"1"})";
    ASSERT_EQ(Read("steps", steps), "");
    ASSERT_EQ(Read("pair", pair), "");
    // Compares parsed JSON instead of text, so spacing in the written form does not matter.
    EXPECT_EQ(Written("steps"), Parse(steps));
    EXPECT_EQ(Written("pair"), Parse(pair));
}

TEST_F(SerializeRecordsTest, SingleRecordGivenAgainStartsFromTheDefaults) {
    ASSERT_EQ(Read("pair", R"({"key": "Door", "value": "1"})"), "");
    // Leaves out "key" on purpose. Merging into the old record would keep "Door"; "unset" shows
    // that reading began from a fresh Pair.
    ASSERT_EQ(Read("pair", R"({"value": "2"})"), "");
    EXPECT_EQ(holder_->pair.key, "unset");
    EXPECT_EQ(holder_->pair.value, "2");
}

struct BadRecordCase {
    const char* name;
    const char* field;
    const char* json;
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadRecordCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadRecordCase& c, std::ostream* os) { *os << c.name; }

class BadRecordTest : public SerializeRecordsTest, public ::testing::WithParamInterface<BadRecordCase> {};

TEST_P(BadRecordTest, IsRefusedWithWhereAndWhyAndLeavesTheFieldAlone) {
    // Both fields are filled first, because a case may aim at either one and both are checked
    // afterwards.
    ASSERT_EQ(Read("steps", R"([{"name": "Kept"}])"), "");
    ASSERT_EQ(Read("pair", R"({"key": "Kept"})"), "");
    // Errors in a list start with the zero-based index, then the field. A bad count in the second
    // record gives "[1]: count: ...", while the single record has no index.
    EXPECT_EQ(Read(GetParam().field, GetParam().json), GetParam().error);
    ASSERT_EQ(holder_->steps.size(), 1u);
    EXPECT_EQ(holder_->steps[0].name, "Kept");
    EXPECT_EQ(holder_->pair.key, "Kept");
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecordTest,
    ::testing::Values(
        BadRecordCase{"ListNotAList", "steps", R"({"name": "Door"})",
                      R"(expected a list of objects, got {"name":"Door"})"},
        BadRecordCase{"ElementNotAnObject", "steps", R"([{"name": "A"}, "B"])",
                      R"([1]: expected an object of fields, got "B")"},
        BadRecordCase{"UnknownField", "steps", R"([{"name": "A", "cuont": 1}])", "[0]: cuont: unknown field"},
        BadRecordCase{"WrongValue", "steps", R"([{"name": "A"}, {"count": "3"}])",
                      R"([1]: count: expected a whole number, got "3")"},
        BadRecordCase{"WrongEnum", "steps", R"([{"kind": "Times"}])",
                      R"([0]: kind: expected one of Change, Add, Reduce (or 0..2), got "Times")"},
        BadRecordCase{"RecordNotAnObject", "pair", R"(["Door", "1"])",
                      R"(expected an object of fields, got ["Door","1"])"},
        BadRecordCase{"RecordUnknownField", "pair", R"({"kye": "Door"})", "kye: unknown field"}),
    [](const ::testing::TestParamInfo<BadRecordCase>& info) { return std::string(info.param.name); });

TEST_F(SerializeRecordsTest, CloneCopiesTheRecords) {
    ASSERT_EQ(Read("steps", R"([{"name": "Door", "count": 3}])"), "");
    Node* copy = node_->Clone(nullptr);
    auto* copied = copy->GetComponent<SerRecords>();
    // Changes the original after cloning. If the two shared their records, the copy would show 9
    // instead of 3.
    holder_->steps[0].count = 9;
    ASSERT_EQ(copied->steps.size(), 1u);
    EXPECT_EQ(copied->steps[0].count, 3);
}

}  // namespace
