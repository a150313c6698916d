/*
 * Builds a demo scene in code: a small 3D world, then a canvas of UI panels. Build runs the steps
 * in order, since later ones need what earlier ones made: the student from BuildWorld is handed to
 * the controls, and the start button can only be wired once both the welcome panel and the dialog
 * exist. Elements are placed by anchor, offset and size, with the pivot set where one should hang
 * from a particular edge. Click and value handlers capture Ref handles and test them before use,
 * so an empty one makes the event do nothing.
 */
#include "Engine/Gallery/GalleryScene.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Gallery/GalleryStudent.h"
#include "Engine/Input/VariableJoystick.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/PrimitiveMesh.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/UiTheme.h"

namespace engine {
namespace {

// Position is local to the parent, or world when there is none. Each call makes its own Material,
// so changing one prop's texture or colour leaves the others alone.
GameObject* Prop(const std::string& name, MeshPtr mesh, Color color, Vector3 position, Transform* parent = nullptr,
                 const std::string& shader = "Standard") {
  GameObject* object = GameObject::Create(name, parent);
  object->GetTransform().SetLocalPosition(position);
  object->AddComponent<MeshFilter>(std::move(mesh));
  object->AddComponent<MeshRenderer>(std::make_shared<Material>(shader, color));
  return object;
}

GameObject* BuildWorld() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(50);
  camera->SetClipPlanes(0.3f, 120);
  cameraObject->GetTransform().SetPosition({0, 7, -20});
  // LookAt works from the camera's current position, so SetPosition has to come first. The view
  // rises 2 units over 26, about 4 degrees upward.
  cameraObject->GetTransform().LookAt(Vector3{0, 9, 6});

  GameObject* sun = GameObject::Create("Directional Light");
  sun->AddComponent<Light>();
  sun->GetTransform().SetRotation(math::Euler(50, -35, 0));

  Prop("Ground", PrimitiveMesh::Plane(60, 60), Color::Hex(0x9BD37A), {0, 0, 0});
  // Lifting the thin slab by half its height puts a centred box's top at 0.04, clear of the ground
  // plane at 0.
  Prop("Path", PrimitiveMesh::Box({2.2f, 0.04f, 30}), Color::Hex(0xF1DDB0), {0, 0.02f, 8});
  // A generated picture on a mesh: a coral and cream checker crate.
  std::vector<std::uint8_t> pixels(static_cast<size_t>(8 * 8 * 4));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const Color c = (x + y) % 2 == 0 ? Color::Hex(0xFF8A70) : Color::Hex(0xFFF6E6);
      // Rows hold 8 pixels of 4 bytes: x 3, y 2 starts at byte (2 * 8 + 3) * 4 = 76, and 3 + 2 is
      // odd, so that pixel is cream.
      const size_t i = static_cast<size_t>(y * 8 + x) * 4;
      pixels[i] = static_cast<std::uint8_t>(c.r * 255);
      pixels[i + 1] = static_cast<std::uint8_t>(c.g * 255);
      pixels[i + 2] = static_cast<std::uint8_t>(c.b * 255);
      pixels[i + 3] = 255;
    }
  }
  auto checker = std::make_shared<Texture>(8, 8, std::move(pixels));
  // Nearest filtering keeps the 8 by 8 squares sharp when the texture is stretched over a face.
  checker->SetFilter(TextureFilter::Nearest);
  GameObject* box = Prop("Box", PrimitiveMesh::Box({1.0f, 1.0f, 1.0f}), Color::White(), {-2.0f, 0.5f, 4.6f});
  box->GetComponent<MeshRenderer>()->GetMaterial()->SetMainTexture(checker);
  box->GetTransform().SetRotation(math::Euler(0, 25, 0));
  // Each y is half the shape's own height, so a centred mesh stands on the ground: radius 0.6 at y
  // 0.6, height 1.4 at y 0.7.
  Prop("Sphere", PrimitiveMesh::Sphere(0.6f, 14, 10), Color::Hex(0x7FC8F8), {2.1f, 0.6f, 4.4f});
  Prop("Cylinder", PrimitiveMesh::Cylinder(0.5f, 1.4f, 12), Color::Hex(0xFFC857), {-4.2f, 0.7f, 7.5f});
  Prop("Cone", PrimitiveMesh::Cone(0.6f, 1.4f, 10), Color::Hex(0xB07BE0), {4.2f, 0.7f, 7.5f});

  // A student: capsule body, round head, hair cap drawn with the hair shader, a ground shadow.
  GameObject* student = GameObject::Create("Student");
  student->GetTransform().SetPosition({0, 0, 1.6f});
  student->GetTransform().SetRotation(math::Euler(0, 160, 0));
  student->AddComponent<BlobShadow>(0.75f, 0.38f);
  Prop("Body", PrimitiveMesh::Capsule(0.42f, 1.5f, 12), Color::Hex(0x3D5A98), {0, 0.75f, 0}, &student->GetTransform());
  Prop("Head", PrimitiveMesh::Sphere(0.36f, 12, 8), Color::Hex(0xFFDDC2), {0, 1.78f, 0}, &student->GetTransform());
  // The hair sphere is larger than the head and shifted up and back. At the head's centre height
  // it reaches about 0.29 toward +z against the head's 0.36, so that side stays uncovered while
  // the top and back are hidden.
  Prop("Hair", PrimitiveMesh::Sphere(0.39f, 12, 8), Color::Hex(0x6B4226), {0, 1.86f, -0.09f}, &student->GetTransform(),
       "Toon/Hair");

  // Trees along the path.
  for (int i = 0; i < 6; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    // Even trees take negative x, odd ones positive, and i % 3 varies the distance. Tree 0 stands
    // at x -3.6, z 8; tree 1 at 4.4, 11; tree 2 at -5.2, 14. The nearest leaves end at 2.5, clear
    // of the path's edge at 1.1.
    const Vector3 base{side * (3.6f + static_cast<float>(i % 3) * 0.8f), 0, 8.0f + static_cast<float>(i) * 3.0f};
    GameObject* tree = GameObject::Create("Tree" + std::to_string(i));
    tree->GetTransform().SetPosition(base);
    tree->AddComponent<BlobShadow>(1.1f, 0.3f);
    Prop("Trunk", PrimitiveMesh::Cylinder(0.22f, 1.2f, 7), Color::Hex(0x9C6B43), {0, 0.6f, 0}, &tree->GetTransform());
    Prop("Leaves", PrimitiveMesh::Cone(1.1f, 2.4f, 8), Color::Hex(0x4FA86A), {0, 2.3f, 0}, &tree->GetTransform());
  }
  return student;
}

Text* Label(Transform& parent, const std::string& name, const std::string& text, float size, Vector2 anchor,
            Vector2 position, Vector2 box, TextAnchor alignment, Color color = UiTheme::Navy, bool bold = false) {
  Text* label = UiBuilder::CreateText(parent, name, text, size, anchor, position, box);
  label->SetAlignment(alignment);
  label->SetColor(color);
  label->SetBold(bold);
  return label;
}

void BuildHeader(Transform& canvas) {
  Image* header = UiBuilder::CreatePanel(canvas, "Header", {0.5f, 1}, {0, -24}, {1032, 140});
  header->SetCornerRadius(48);
  Transform& h = header->GetTransform();
  Image* badge = UiBuilder::CreatePanel(h, "Badge", {0, 0.5f}, {28, 0}, {94, 94});
  badge->SetColor(UiTheme::Coral);
  // Half of the 94 unit side, so the square panel becomes a circle; the coin below does the same
  // with 34 of 68.
  badge->SetCornerRadius(47);
  badge->SetShadow(false);
  // With the pivot on the left edge, the offset of 28 is the gap to the header's edge. The badge
  // ends at 122 and the title starts at 150.
  badge->GetComponent<RectTransform>()->SetPivot({0, 0.5f});
  Label(badge->GetTransform(), "Level", "12", 44, {0.5f, 0.5f}, {0, 0}, {94, 94}, TextAnchor::MiddleCenter,
        Color::White(), true);
  Label(h, "Title", "Larkmoor", 58, {0, 0.5f}, {150, 4}, {420, 120}, TextAnchor::MiddleLeft, UiTheme::Navy, true)
      ->GetComponent<RectTransform>()
      ->SetPivot({0, 0.5f});
  Image* coins = UiBuilder::CreatePanel(h, "Coins", {1, 0.5f}, {-28, 0}, {330, 96});
  coins->SetColor(Color::Hex(0xFFFFFF));
  coins->SetGradientBottom(UiTheme::CreamDeep);
  coins->SetCornerRadius(48);
  coins->SetShadow(true, 4, 12, Color::Hex(0x1F2A44, 0.15f));
  coins->GetComponent<RectTransform>()->SetPivot({1, 0.5f});
  Image* coin = UiBuilder::CreatePanel(coins->GetTransform(), "Coin", {0, 0.5f}, {14, 0}, {68, 68});
  coin->SetColor(Color::Hex(0xFFD66B));
  coin->SetGradientBottom(Color::Hex(0xF5A623));
  coin->SetCornerRadius(34);
  coin->SetShadow(false);
  coin->GetComponent<RectTransform>()->SetPivot({0, 0.5f});
  // Right aligned with its pivot on the right, so longer amounts grow leftward. The box spans 82
  // to 302 of the 330 wide panel, starting exactly where the coin ends (14 + 68).
  Label(coins->GetTransform(), "Amount", "12,480", 46, {1, 0.5f}, {-28, 2}, {220, 90}, TextAnchor::MiddleRight,
        UiTheme::Navy, true)
      ->GetComponent<RectTransform>()
      ->SetPivot({1, 0.5f});
}

// A small dialog the start button opens: it pops in and closes with its button.
GameObject* BuildDialog(Transform& canvas) {
  Image* shade = UiBuilder::CreatePanel(canvas, "Dialog", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  shade->GetComponent<RectTransform>()->Stretch();
  shade->SetColor(Color::Hex(0x1F2A44, 0.45f));
  shade->SetCornerRadius(0);
  shade->SetShadow(false);
  Image* box = UiBuilder::CreatePanel(shade->GetTransform(), "Box", {0.5f, 0.5f}, {0, 80}, {860, 560});
  box->GetGameObject().AddComponent<PopIn>();
  Label(box->GetTransform(), "Message", "さあ、出発しよう！\nReady to go?", UiTheme::BodySize, {0.5f, 1}, {0, -160},
        {760, 240}, TextAnchor::MiddleCenter, UiTheme::Navy, true);
  Button* ok = UiBuilder::CreateButton(box->GetTransform(), "OkButton", "OK", {0.5f, 0}, {0, 60}, {420, 130});
  ok->GetComponent<RectTransform>()->SetPivot({0.5f, 0});
  Ref<GameObject> dialog = &shade->GetGameObject();
  ok->OnClick().Add([dialog] {
    if (dialog) dialog->SetActive(false);
  });
  // The shade is the parent of the box, so switching it off hides the whole dialog until the start
  // button's handler in Build turns it on.
  shade->GetGameObject().SetActive(false);
  return &shade->GetGameObject();
}

void BuildWelcome(Transform& canvas) {
  // Panels are stacked by hand. Read as top edges, the offsets put this one at 196 to 626, and the
  // settings start at 656. Changing a height means moving the panels after it.
  Image* card = UiBuilder::CreatePanel(canvas, "WelcomePanel", {0.5f, 1}, {0, -196}, {1000, 430});
  Transform& c = card->GetTransform();
  Label(c, "Heading", "ようこそ、ラークムーアへ", UiTheme::TitleSize * 0.82f, {0.5f, 1}, {0, -40}, {900, 100},
        TextAnchor::MiddleCenter, UiTheme::Navy, true);
  Label(c, "Body", "Walk the town, meet classmates, play board games.\n町を歩いて、ボードゲームを楽しもう！",
        UiTheme::CaptionSize + 2, {0.5f, 1}, {0, -140}, {880, 120}, TextAnchor::UpperCenter, UiTheme::NavySoft);
  // Build finds this button by the path WelcomePanel/StartButton. Renaming either object makes
  // that lookup return null, and the button then opens nothing. Centres at -230 and 230 with width
  // 420 leave a gap of 40 between the two buttons.
  UiBuilder::CreateButton(c, "StartButton", "はじめる", {0.5f, 0}, {-230, 44}, {420, 130}, ButtonStyle::Primary)
      ->GetComponent<RectTransform>()
      ->SetPivot({0.5f, 0});
  UiBuilder::CreateButton(c, "SettingsButton", "Settings", {0.5f, 0}, {230, 44}, {420, 130}, ButtonStyle::Secondary)
      ->GetComponent<RectTransform>()
      ->SetPivot({0.5f, 0});
}

void BuildSettings(Transform& canvas) {
  Image* panel = UiBuilder::CreatePanel(canvas, "SettingsPanel", {0.5f, 1}, {0, -656}, {1000, 400});
  Transform& p = panel->GetTransform();
  Label(p, "BgmLabel", "BGM", UiTheme::BodySize, {0, 1}, {60, -76}, {200, 90}, TextAnchor::MiddleLeft, UiTheme::Navy,
        true)
      ->GetComponent<RectTransform>()
      ->SetPivot({0, 0.5f});
  Slider* bgm = UiBuilder::CreateSlider(p, "BgmSlider", {0, 1}, {250, -76}, {560, 72});
  bgm->GetComponent<RectTransform>()->SetPivot({0, 0.5f});
  bgm->SetRange(0, 100);
  bgm->SetWholeNumbers(true);
  bgm->SetValueWithoutNotify(70);
  // The slider was set without notifying, so the starting text has to repeat its value by hand.
  Text* value = Label(p, "BgmValue", "70", UiTheme::BodySize, {1, 1}, {-50, -76}, {130, 90}, TextAnchor::MiddleRight,
                      UiTheme::NavySoft, true);
  value->GetComponent<RectTransform>()->SetPivot({1, 0.5f});
  Ref<Text> valueRef = value;
  bgm->OnValueChanged().Add([valueRef](float v) {
    // The cast drops the decimals: to_string on the float would show 70.000000.
    if (valueRef) valueRef->SetText(std::to_string(static_cast<int>(v)));
  });

  Label(p, "SoundLabel", "効果音  Sound effects", UiTheme::BodySize, {0, 1}, {60, -182}, {640, 90},
        TextAnchor::MiddleLeft, UiTheme::Navy, true)
      ->GetComponent<RectTransform>()
      ->SetPivot({0, 0.5f});
  Toggle* sound = UiBuilder::CreateToggle(p, "SoundToggle", {1, 1}, {-50, -182}, {170, 90});
  sound->GetComponent<RectTransform>()->SetPivot({1, 0.5f});
  sound->SetIsOnWithoutNotify(true);

  InputField* name =
      UiBuilder::CreateInputField(p, "NameField", "プレイヤー名 / Player name", {0.5f, 0}, {0, 40}, {900, 116});
  name->GetComponent<RectTransform>()->SetPivot({0.5f, 0});
}

void BuildMissions(Transform& canvas) {
  Image* panel = UiBuilder::CreatePanel(canvas, "MissionsPanel", {0.5f, 1}, {0, -1086}, {1000, 330});
  Transform& p = panel->GetTransform();
  Label(p, "Heading", "Missions", UiTheme::BodySize, {0, 1}, {60, -52}, {500, 80}, TextAnchor::MiddleLeft,
        UiTheme::Navy, true)
      ->GetComponent<RectTransform>()
      ->SetPivot({0, 0.5f});
  ScrollRect* list = UiBuilder::CreateScrollList(p, "List", {0.5f, 0}, {0, 20}, {940, 214}, 14);
  list->GetComponent<RectTransform>()->SetPivot({0.5f, 0});
  struct Row {
    const char* title;
    float progress;
    bool done;
  };
  const Row rows[] = {{"Talk to three classmates", 0.66f, false},
                      {"学校の門まで歩こう", 1.0f, true},
                      {"Win a game of Reversi", 0.0f, false},
                      {"Find the treasure box", 0.25f, false}};
  int index = 0;
  for (const Row& row : rows) {
    // Rows share the offset {0, 0}; this loop works out no positions. The running index only makes
    // the names unique, Mission0 to Mission3.
    auto* entry = UiBuilder::CreatePanel(list->Content()->GetTransform(), "Mission" + std::to_string(index++),
                                         {0.5f, 1}, {0, 0}, {900, 100});
    entry->SetColor(Color::Hex(0xFDEFD6));
    entry->SetCornerRadius(30);
    entry->SetShadow(false);
    Transform& e = entry->GetTransform();
    Label(e, "Title", row.title, UiTheme::CaptionSize + 2, {0, 1}, {36, -32}, {620, 56}, TextAnchor::MiddleLeft)
        ->GetComponent<RectTransform>()
        ->SetPivot({0, 0.5f});
    Image* track = UiBuilder::CreatePanel(e, "Progress", {0, 0}, {36, 20}, {560, 20});
    track->SetColor(Color::Hex(0xEAD9BA));
    track->SetCornerRadius(11);
    track->SetShadow(false);
    track->GetComponent<RectTransform>()->SetPivot({0, 0});
    Image* fill = UiBuilder::CreatePanel(track->GetTransform(), "Fill", {0.5f, 0.5f}, {0, 0}, {560, 22});
    fill->GetComponent<RectTransform>()->Stretch();
    // The done flag, not progress, picks the colour, the button text and its style; a row at 1.0
    // with done false would still look open.
    fill->SetColor(row.done ? UiTheme::Mint : UiTheme::Coral);
    fill->SetCornerRadius(11);
    fill->SetShadow(false);
    fill->SetFillAmount(row.progress);
    Button* go = UiBuilder::CreateButton(e, "GoButton", row.done ? "済" : "Go", {1, 0.5f}, {-20, 0}, {160, 76},
                                         row.done ? ButtonStyle::Secondary : ButtonStyle::Primary);
    go->GetComponent<RectTransform>()->SetPivot({1, 0.5f});
    if (row.done) go->SetInteractable(false);
  }
}

void BuildControls(Transform& canvas, GalleryStudent& student) {
  VariableJoystick* stick = UiBuilder::CreateJoystick(canvas, "Joystick", {0, 0}, {60, 60}, 300);
  // The student gets its stick here, so the component must exist before the controls are built.
  student.stick = stick;
  stick->GetComponent<RectTransform>()->SetPivot({0, 0});
  Button* attack =
      UiBuilder::CreateButton(canvas, "AttackButton", "", {1, 0}, {-60, 80}, {220, 220}, ButtonStyle::Round);
  // The right edge is 60 from the canvas edge and the left edge 280, so the talk button, whose
  // right edge is at 300, sits 20 beside it.
  attack->GetComponent<RectTransform>()->SetPivot({1, 0});
  Ref<GalleryStudent> hopper = &student;
  attack->OnClick().Add([hopper] {
    if (hopper) hopper->Hop();
  });
  Label(attack->GetTransform(), "Icon", "Attack", UiTheme::CaptionSize, {0.5f, 0.5f}, {0, 0}, {220, 220},
        TextAnchor::MiddleCenter, Color::White(), true);
  Button* talk =
      UiBuilder::CreateButton(canvas, "TalkButton", "Talk", {1, 0}, {-300, 60}, {140, 140}, ButtonStyle::Dark);
  talk->GetComponent<RectTransform>()->SetPivot({1, 0});
  talk->GetComponent<Image>()->SetCornerRadius(70);
  talk->GetComponentInChildren<Text>()->SetFontSize(UiTheme::CaptionSize);
}

}  // namespace

void GalleryScene::Register(SceneRegistry& registry) {
  // The function is handed over, not called here, and Path is copied into a std::string for the
  // key.
  registry.Register(std::string(Path), &GalleryScene::Build);
}

void GalleryScene::Build(Scene&) {
  auto* student = BuildWorld()->AddComponent<GalleryStudent>();
  Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
  Transform& root = canvas->GetTransform();
  BuildHeader(root);
  BuildWelcome(root);
  BuildSettings(root);
  BuildMissions(root);
  BuildControls(root, *student);
  // The raw pointer is wrapped at once, because the click handler keeps it beyond this function.
  Ref<GameObject> dialog = BuildDialog(root);
  if (Transform* start = root.Find("WelcomePanel/StartButton")) {
    start->GetGameObject().GetComponent<Button>()->OnClick().Add([dialog] {
      if (dialog) dialog->SetActive(true);
    });
  }
}

}  // namespace engine
