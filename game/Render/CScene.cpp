/*
 * Keeps each sprite as four corners in two float arrays plus a texture pointer, all indexed by
 * sprite ID. The constructor builds a vertex array whose two buffers feed the shader's Position
 * and TextureCoordIn inputs. CreateSprite hands out IDs in order, SetSprite fills an ID's corners
 * and MoveSprite shifts them. Reset drops the IDs from a given number on, and Reserve grows the
 * capacity. Render uploads both arrays each frame and draws each sprite in ID order as a
 * four-vertex fan, so later sprites blend over earlier ones.
 */
#include "game/Render/CScene.h"

#include "engine/Kestrel/CFatalError.h"
#include "engine/Kestrel/IKestrel.h"
#include "engine/Kestrel/IShaderModule.h"
#include "engine/Kestrel/IShaderProgram.h"
#include "engine/Kestrel/ITexture.h"
#include "util/Contracts.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <iterator>

namespace Render
{

namespace
{

// Four corners with two floats each.
constexpr std::size_t FloatsPerSprite = 8;
constexpr GLuint PositionLocation = 0;
constexpr GLuint TextureCoordLocation = 1;

void DeclareAttribute(GLuint aBuffer, GLuint aLocation)
{
    // Called while the vertex array is bound, so the vertex array records which buffer feeds which
    // location; the data are tightly packed float pairs.
    glBindBuffer(GL_ARRAY_BUFFER, aBuffer);
    glVertexAttribPointer(aLocation, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(aLocation);
}

void Upload(GLuint aBuffer, const std::vector<float>& aData)
{
    glBindBuffer(GL_ARRAY_BUFFER, aBuffer);
    // Replaces the whole buffer, so the buffer always holds what the arrays hold now.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(aData.size() * sizeof(float)), aData.data(),
                 GL_STATIC_DRAW);
}

} // namespace

CScene::CScene(Kestrel::IKestrel& aKestrel, std::int32_t aMaxSprites)
    : mKestrel(aKestrel)
    , mMaxSprites(aMaxSprites)
    , mPositionData(static_cast<std::size_t>(aMaxSprites) * FloatsPerSprite)
    , mTextureCoordData(static_cast<std::size_t>(aMaxSprites) * FloatsPerSprite)
    , mSpriteTextures(static_cast<std::size_t>(aMaxSprites), nullptr)
{
    Util::Require(aMaxSprites > 0, "a scene holds at least one sprite");
    glGenVertexArrays(1, &mVertexArray);
    // Binding the vertex array first makes the two DeclareAttribute calls below attach to it.
    glBindVertexArray(mVertexArray);
    glGenBuffers(1, &mPositionsVABuffer);
    DeclareAttribute(mPositionsVABuffer, PositionLocation);
    glGenBuffers(1, &mTextureCoordsVABuffer);
    DeclareAttribute(mTextureCoordsVABuffer, TextureCoordLocation);

    Kestrel::IShaderModule& shaders = mKestrel.Shaders();
    Kestrel::IVertexShader& vertexShader = shaders.LoadCustomVertexShader("SpriteVert.glsl");
    Kestrel::IFragmentShader& fragmentShader = shaders.LoadCustomFragmentShader("SpriteFrag.glsl");
    mSpriteProgram = &shaders.CreateCustomProgram(vertexShader, fragmentShader);
    // The locations take effect when the program is linked, so both bindings come before Link.
    mSpriteProgram->BindAttribute(PositionLocation, "Position");
    mSpriteProgram->BindAttribute(TextureCoordLocation, "TextureCoordIn");
    mSpriteProgram->Link();

    // Text and the cursor carry coverage in their alpha; every scene draws the same way.
    glEnable(GL_BLEND);
    // Blending is global OpenGL state, so the last scene built sets it for all of them.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

CScene::~CScene()
{
    glDeleteVertexArrays(1, &mVertexArray);
    glDeleteBuffers(1, &mPositionsVABuffer);
    glDeleteBuffers(1, &mTextureCoordsVABuffer);
    // Leaves no texture bound on the active unit.
    glBindTexture(GL_TEXTURE_2D, 0);
}

void CScene::Reset(std::int32_t aKeepSprites)
{
    // IDs below aKeepSprites keep their corners and textures: Reset(3) keeps 0 to 2, and the next
    // CreateSprite returns 3.
    mNumSprites = aKeepSprites;
}

void CScene::Reserve(std::int32_t aMaxSprites)
{
    // Never shrinks; resize keeps the existing sprites' data when the capacity grows.
    if (aMaxSprites <= mMaxSprites)
    {
        return;
    }
    mMaxSprites = aMaxSprites;
    mPositionData.resize(static_cast<std::size_t>(aMaxSprites) * FloatsPerSprite);
    mTextureCoordData.resize(static_cast<std::size_t>(aMaxSprites) * FloatsPerSprite);
    mSpriteTextures.resize(static_cast<std::size_t>(aMaxSprites), nullptr);
}

std::uint32_t CScene::CreateSprite()
{
    Util::Require(mNumSprites < mMaxSprites, "the scene has room for another sprite");
    // IDs are consecutive from 0, which is also the order Render draws them in.
    return static_cast<std::uint32_t>(mNumSprites++);
}

void CScene::SetSprite(std::uint32_t aID, std::int32_t aX, std::int32_t aY, std::int32_t aXSize, std::int32_t aYSize,
                       Kestrel::ITexture& aTexture)
{
    Util::Require(aID < static_cast<std::uint32_t>(mNumSprites), "the sprite exists");
    const auto x = static_cast<float>(aX);
    const auto y = static_cast<float>(aY);
    const auto right = static_cast<float>(aX + aXSize);
    const auto bottom = static_cast<float>(aY + aYSize);
    // The texture coordinates run from 0 to the extents the texture reports.
    const float tu = aTexture.TextureXSize();
    const float tv = aTexture.TextureYSize();
    float* position = &mPositionData[aID * FloatsPerSprite];
    float* textureCoord = &mTextureCoordData[aID * FloatsPerSprite];
    // Corners go top-left, top-right, bottom-right, bottom-left around the rectangle, so
    // SetSprite(id, 10, 20, 30, 40) gives (10,20), (40,20), (40,60), (10,60).
    const float positions[FloatsPerSprite] = {x, y, right, y, right, bottom, x, bottom};
    const float textureCoords[FloatsPerSprite] = {0.0f, 0.0f, tu, 0.0f, tu, tv, 0.0f, tv};
    std::copy(std::begin(positions), std::end(positions), position);
    std::copy(std::begin(textureCoords), std::end(textureCoords), textureCoord);
    mSpriteTextures[aID] = &aTexture;
}

void CScene::MoveSprite(std::uint32_t aID, std::int32_t aDeltaX, std::int32_t aDeltaY)
{
    Util::Require(aID < static_cast<std::uint32_t>(mNumSprites), "the sprite exists");
    float* position = &mPositionData[aID * FloatsPerSprite];
    for (std::size_t vertex = 0; vertex < 4; ++vertex)
    {
        // The x and y values sit interleaved, so each corner's pair is at 2 * vertex.
        position[2 * vertex] += static_cast<float>(aDeltaX);
        position[2 * vertex + 1] += static_cast<float>(aDeltaY);
    }
}

void CScene::Render()
{
    // Every slot up to the capacity is uploaded, but only IDs below mNumSprites are drawn.
    Upload(mPositionsVABuffer, mPositionData);
    Upload(mTextureCoordsVABuffer, mTextureCoordData);
    glBindVertexArray(mVertexArray);
    mKestrel.Shaders().UseCustomProgram(*mSpriteProgram);
    // The sampler reads unit 0, the unit the loop below binds each sprite's texture to.
    glUniform1i(glGetUniformLocation(mSpriteProgram->ID(), "SpriteTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    for (std::int32_t id = 0; id < mNumSprites; ++id)
    {
        glBindTexture(GL_TEXTURE_2D, mSpriteTextures[static_cast<std::size_t>(id)]->ID());
        // Sprite id's four vertices start at id * 4 in both buffers.
        glDrawArrays(GL_TRIANGLE_FAN, id * 4, 4);
    }
    // OpenGL errors are checked once per frame, after all the draws.
    Kestrel::Check(glGetError() == GL_NO_ERROR, "OpenGL error after drawing a scene");
}

} // namespace Render
