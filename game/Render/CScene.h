#pragma once

#include <cstdint>
#include <vector>

namespace Kestrel
{
class IKestrel;
class IShaderProgram;
class ITexture;
} // namespace Kestrel

namespace Render
{

// A batch of textured rectangles in window pixels (origin top-left, y down), drawn
// in the order they were created with the game's sprite shaders. Every screen of
// the game draws through one.
class CScene
{
public:
    CScene(Kestrel::IKestrel& aKestrel, std::int32_t aMaxSprites);
    ~CScene();
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;

    // Forgets the sprites from aKeepSprites on; their IDs are handed out again.
    void Reset(std::int32_t aKeepSprites);
    std::int32_t NumSprites() const { return mNumSprites; }
    std::int32_t MaxSprites() const { return mMaxSprites; }
    // Raises the capacity to at least aMaxSprites, for content whose size is known
    // only once it has been laid out.
    void Reserve(std::int32_t aMaxSprites);
    // A new sprite ID; its rectangle and texture are undefined until SetSprite.
    std::uint32_t CreateSprite();
    void SetSprite(std::uint32_t aID, std::int32_t aX, std::int32_t aY, std::int32_t aXSize, std::int32_t aYSize,
                   Kestrel::ITexture& aTexture);
    // Moves the rectangle; the part of the texture it shows stays the same.
    void MoveSprite(std::uint32_t aID, std::int32_t aDeltaX, std::int32_t aDeltaY);
    void Render();

private:
    Kestrel::IKestrel& mKestrel;
    std::int32_t mMaxSprites;                   // capacity
    std::int32_t mNumSprites = 0;               // sprites in use: IDs 0 to mNumSprites - 1
    std::uint32_t mVertexArray = 0;
    std::uint32_t mPositionsVABuffer = 0;
    std::uint32_t mTextureCoordsVABuffer = 0;
    Kestrel::IShaderProgram* mSpriteProgram;    // owned by the shader module
    std::vector<float> mPositionData;           // 4 vertices x (x, y) per sprite
    std::vector<float> mTextureCoordData;       // 4 vertices x (u, v) per sprite
    std::vector<Kestrel::ITexture*> mSpriteTextures; // owned by their creators
};

} // namespace Render
