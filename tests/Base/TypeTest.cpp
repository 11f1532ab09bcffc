#include "Base/Describe.h"
#include "Base/Json.h"
#include "Base/Module.h"

#include <gmock/gmock.h>

namespace Zoo {
namespace {

using Base::Instance;
using Base::Type;
using Base::Value;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Diet { Plants, Meat };

struct Label {
    std::string Text;
};

struct INamed : virtual Base::Object {
    std::string Name;
};

DESCRIBE_TYPE(INamed) {
    type.Field(MEMBER(Name));
}

struct IFed : virtual Base::Object {
    virtual int Feed(int grams) = 0;
};

class Animal : public IFed, public INamed {
public:
    int Feed(int grams) override { return eaten_ += grams; }
    static std::string Greet(const std::string& name) { return "Hello " + name; }

    std::vector<std::shared_ptr<Animal>> Friends;

private:
    DESCRIBES_PRIVATE_MEMBERS(Animal);
    int eaten_ = 0;
};

DESCRIBE_TYPE(Animal) {
    type.Field(MEMBER(eaten_), Label{"grams"}).Field(MEMBER(Friends));
    type.Method(MEMBER(Feed), {"grams"}).Method(MEMBER(Greet));
}

struct Meal {
    Diet Kind = Diet::Plants;
    std::uint8_t Portions = 1;
    float Weight = 0;
    std::optional<std::string> Note;
    std::vector<bool> Days;
};

DESCRIBE_TYPE(Meal) {
    type.Field(MEMBER(Kind)).Field(MEMBER(Portions)).Field(MEMBER(Weight)).Field(MEMBER(Note)).Field(MEMBER(Days));
}

TEST(Type, NamesAndBasesNeedNoDescription) {
    struct Pet : Animal {};
    EXPECT_EQ(Type::Of<Animal>().FullName(), "Zoo.Animal");
    EXPECT_EQ(Type::Of<Label>().Name(), "Label");
    EXPECT_EQ(Type::Of<std::string>().Name(), "string");
    EXPECT_TRUE(Type::Of<Pet>().IsA(Type::Of<INamed>()));
    EXPECT_FALSE(Type::Of<INamed>().IsA(Type::Of<IFed>()));
    EXPECT_THAT([] { Type::Of<Pet>().Create(); }, ThrowsMessage<Base::StateError>(HasSubstr("no DESCRIBE_TYPE")));
}

TEST(Type, DescriptionsRegisterWithTheirModuleInOrder) {
    const Base::Module* program = Base::Module::Loaded().front();
    EXPECT_THAT(Type::DescribedIn(*program),
                ElementsAre(&Type::Of<INamed>(), Type::Find("Zoo.Animal"), &Type::Of<Meal>()));
    ASSERT_TRUE(Base::Module::Find("base"));
    EXPECT_THAT(Type::DescribedIn(*Base::Module::Find("base")), ElementsAre());
}

TEST(Type, MembersAreReachedThroughAnyBase) {
    const Type& type = Type::Of<Animal>();
    const auto fed = type.Create().Get<std::shared_ptr<IFed>>();
    const Instance animal = Instance::Of(*fed);

    type.FindField("Name")->Set(animal, "Rex");
    EXPECT_EQ(dynamic_cast<Animal&>(*fed).Name, "Rex");
    EXPECT_EQ(animal.TryAs<Base::Object>(), static_cast<Base::Object*>(fed.get()));

    EXPECT_EQ(type.FindMethod("Feed")->Invoke(animal, std::array{Value(5)}).Get<int>(), 5);
    EXPECT_EQ(type.FindField("eaten_")->Get(animal).Get<int>(), 5);
    EXPECT_EQ(type.FindField("eaten_")->Mark<Label>()->Text, "grams");
    EXPECT_EQ(type.FindMethod("Greet")->Invoke({}, std::array{Value()}).ToString(), "Hello ");

    EXPECT_THROW(type.FindMethod("Feed")->Invoke(animal), Base::ArgumentError);
    EXPECT_THROW(type.FindMethod("Feed")->Invoke({}, std::array{Value(5)}), Base::ArgumentError);
    EXPECT_THROW(type.FindField("eaten_")->Set(animal, 5.0F), Base::ArgumentError);
}

TEST(Type, CopiedFieldsHaveTheirReferencesRemapped) {
    const auto original = Base::New<Animal>();
    const auto copy = Base::New<Animal>();
    const auto before = Base::New<Animal>();
    const auto after = Base::New<Animal>();
    original->Name = "Rex";
    original->Friends = {before, nullptr};

    Base::CopyFields(Instance::Of(*original), Instance::Of(*copy),
                     [&](const Value& object) { return object.Peek<Animal>() == before.get() ? after : object; });

    EXPECT_EQ(copy->Name, "Rex");
    EXPECT_THAT(copy->Friends, ElementsAre(after, nullptr));
}

TEST(Value, KeepsExactTypesAndHasATextForm) {
    EXPECT_FALSE(Value(1).TryGet<float>());
    EXPECT_EQ(Value("text").TryGet<std::string>(), "text");
    EXPECT_TRUE(Value(std::shared_ptr<Animal>()).IsNull());
    EXPECT_TRUE(Value(std::optional<int>()).IsNull());
    EXPECT_EQ(Value(std::shared_ptr<IFed>(Base::New<Animal>())).GetType(), Type::Of<Animal>());
    EXPECT_EQ(Base::Format("{0} {1} {2} {3} {4}|{5}|{6} {{}}", Value(0.1F), true, Diet::Meat, Diet(70), Value(),
                           Label{}, Base::ParseJson("[1]")),
              "0.1 True Meat 70 |Zoo.Label|[1] {}");
}

TEST(Json, RecordsAreReadAndWrittenByFieldName) {
    const auto meal = Base::FromJsonText<Meal>(R"({"Days":[true,false],"Kind":"Meat","Weight":0.1,"Other":{}})");
    EXPECT_EQ(Base::ToJsonText(meal), R"({"Kind":1,"Portions":1,"Weight":0.1,"Note":null,"Days":[true,false]})");
    EXPECT_FALSE(Base::FromJsonText<std::optional<Meal>>("null"));
    EXPECT_EQ(Base::FromJsonText<std::int64_t>("9223372036854775807"), INT64_MAX);
}

TEST(Json, ARecordThatHoldsItselfIsRefused) {
    const auto animal = Base::New<Animal>();
    animal->Friends.push_back(animal);
    EXPECT_THROW(Base::ToJsonText(animal), Base::ArgumentError);
    animal->Friends.clear();
    EXPECT_NO_THROW(Base::ToJsonText(animal));
}

TEST(Json, BadInputSaysWhatIsWrongAndWhere) {
    const std::pair<std::string, std::string> cases[] = {
        {R"([{"Portions":256}])", "[0].Portions: expected a whole number from 0 to 255"},
        {R"([{},{"Days":[true,1]}])", "[1].Days[1]: expected true or false, found number"},
        {R"([{"Kind":"Stones"}])", "\"Stones\" is no Diet"},
        {"[{", "Bad JSON"},
        {std::string(100'000, '['), "nested more than 128 deep"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Base::FromJsonText<std::vector<Meal>>(text); },
                    ThrowsMessage<Base::FormatError>(HasSubstr(message)));
    }
    EXPECT_THAT([] { Base::FromJsonText<std::string>("\"secret"); },
                ThrowsMessage<Base::FormatError>(Not(HasSubstr("secret"))));
}

} // namespace
} // namespace Zoo
