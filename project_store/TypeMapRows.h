#pragma once
// The rows of the type tables, each made once so that both tables carry the same Guids. These Guids are written
// into files (item type Guids, template descriptors): never change one once files exist, and give a new row Guids
// that no other row uses. The types and families must be registered before a row is made.

#include "project_store/TypeMapRow.h"

namespace Arbelt::QvSL::TypeMapRows {

TypeMapRow Object();
TypeMapRow SceneObject();
TypeMapRow Component();
TypeMapRow Transform();
TypeMapRow RuntimePrefab();
TypeMapRow RuntimeScene();
TypeMapRow Vector3();
TypeMapRow Vector4();
TypeMapRow Color();
TypeMapRow Quaternion();
TypeMapRow Scene();
TypeMapRow VornEvent();
TypeMapRow VornEventBase();
// The engine values saved objects hold.
TypeMapRow FontAssetCreationSettings();
TypeMapRow VertexGradient();
TypeMapRow ColorBlock();
TypeMapRow Vector2();
TypeMapRow Color32();
TypeMapRow Matrix4x4();
TypeMapRow AnimationCurve();
TypeMapRow AnimationTriggers();
TypeMapRow BoneWeight();
TypeMapRow Bounds();
TypeMapRow DetailPrototype();
TypeMapRow Gradient();
TypeMapRow GradientAlphaKey();
TypeMapRow GradientColorKey();
TypeMapRow Keyframe();
TypeMapRow LayerMask();
TypeMapRow LightBakingOutput();
TypeMapRow Navigation();
TypeMapRow Rect();
TypeMapRow SpriteState();
TypeMapRow TreeInstance();
TypeMapRow TreePrototype();
TypeMapRow OptionData();
TypeMapRow RectOffset();
TypeMapRow ParticleSystemForceField();
TypeMapRow CollisionModule();
TypeMapRow ColorBySpeedModule();
TypeMapRow ColorOverLifetimeModule();
TypeMapRow CustomDataModule();
TypeMapRow EmissionModule();
TypeMapRow ExternalForcesModule();
TypeMapRow ForceOverLifetimeModule();
TypeMapRow InheritVelocityModule();
TypeMapRow LightsModule();
TypeMapRow LimitVelocityOverLifetimeModule();
TypeMapRow MainModule();
TypeMapRow MinMaxCurve();
TypeMapRow MinMaxGradient();
TypeMapRow NoiseModule();
TypeMapRow RotationBySpeedModule();
TypeMapRow RotationOverLifetimeModule();
TypeMapRow ShapeModule();
TypeMapRow SizeBySpeedModule();
TypeMapRow SizeOverLifetimeModule();
TypeMapRow SubEmittersModule();
TypeMapRow TrailModule();
TypeMapRow TriggerModule();
TypeMapRow VelocityOverLifetimeModule();
TypeMapRow TextureSheetAnimationModule();
TypeMapRow Burst();
TypeMapRow Renderer();
TypeMapRow MeshRenderer();
TypeMapRow MeshFilter();
TypeMapRow SkinnedMeshRenderer();
TypeMapRow Rigidbody();
TypeMapRow BoxCollider();
TypeMapRow SphereCollider();
TypeMapRow CapsuleCollider();
TypeMapRow MeshCollider();
TypeMapRow Behaviour();
TypeMapRow Collider();
TypeMapRow LineRenderer();
TypeMapRow ScriptBehaviour();
TypeMapRow ParticleSystem();
TypeMapRow ParticleSystemRenderer();
TypeMapRow SpriteRenderer();
TypeMapRow TerrainCollider();
TypeMapRow Terrain();
// The assets projects save (name and hide flags only, so far) and the humanoid values.
TypeMapRow AudioMixer();
TypeMapRow AudioMixerGroup();
TypeMapRow Avatar();
TypeMapRow Flare();
TypeMapRow Font();
TypeMapRow PhysicMaterial();
TypeMapRow RenderTexture();
TypeMapRow RuntimeAnimatorController();
TypeMapRow Texture();
TypeMapRow Texture3D();
// The terrain's assets, copied with their grids.
TypeMapRow TerrainData();
TypeMapRow TerrainLayer();
TypeMapRow HumanBone();
TypeMapRow HumanDescription();
TypeMapRow HumanLimit();
TypeMapRow SkeletonBone();
TypeMapRow Camera();
TypeMapRow AudioSource();
TypeMapRow Light();
TypeMapRow Animator();
TypeMapRow AudioListener();
TypeMapRow Skybox();
TypeMapRow Canvas();
// The assets whose records copy their content by hand.
TypeMapRow Mesh();
TypeMapRow Material();
TypeMapRow AudioClip();
TypeMapRow Texture2D();
TypeMapRow Sprite();
// The text package's assets.
TypeMapRow Vesk_Asset();
TypeMapRow Vesk_ColorGradient();
TypeMapRow Vesk_FontAsset();
TypeMapRow Vesk_SpriteAsset();
TypeMapRow Vesk_StyleSheet();
// The editor's and the modelling application's own components. The palette, the editable mesh and the poly shape
// live above the store: they are found by their registered names, so their folders must have registered them.
TypeMapRow ExposeToEditor();
TypeMapRow QvSLInclude();
TypeMapRow MaterialPalette();
TypeMapRow RuntimeAnimation();
TypeMapRow RuntimeAnimationClip();
TypeMapRow PKMesh();
TypeMapRow PKPolyShape();
// The UI toolkit's behaviours, the scroll view's event and the rectangle transform.
TypeMapRow BaseInputModule();
TypeMapRow BaseMeshEffect();
TypeMapRow BaseRaycaster();
TypeMapRow EventSystem();
TypeMapRow GraphicRaycaster();
TypeMapRow Outline();
TypeMapRow PointerInputModule();
TypeMapRow RectTransform();
TypeMapRow Shadow();
TypeMapRow StandaloneInputModule();
TypeMapRow GridLayoutGroup();
TypeMapRow HorizontalLayoutGroup();
TypeMapRow HorizontalOrVerticalLayoutGroup();
TypeMapRow LayoutElement();
TypeMapRow LayoutGroup();
TypeMapRow VerticalLayoutGroup();
TypeMapRow ToggleGroup();
TypeMapRow Mask();
TypeMapRow ScrollRect();
TypeMapRow UIBehaviour();
TypeMapRow ScrollRectEvent();
// The UI toolkit's graphics, their cull-state event.
TypeMapRow Graphic();
TypeMapRow Image();
TypeMapRow Text();
TypeMapRow MaskableGraphic();
TypeMapRow CullStateChangedEvent();
// The text package's text and its UI text.
TypeMapRow Vesk_Text();
TypeMapRow TyxoVui();
// The UI toolkit's selectable controls, their events.
TypeMapRow Button();
TypeMapRow Toggle();
TypeMapRow Dropdown();
TypeMapRow Scrollbar();
TypeMapRow Selectable();
TypeMapRow ToggleEvent();
TypeMapRow ButtonClickedEvent();
TypeMapRow DropdownEvent();
TypeMapRow ScrollEvent();

}  // namespace Arbelt::QvSL::TypeMapRows
