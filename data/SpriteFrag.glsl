#version 140

// The texture's own alpha is kept, so text and the cursor blend over the picture below.
uniform sampler2D SpriteTexture;

in vec2 TextureCoord;

out vec4 FragColour;

void main()
{
	FragColour = texture(SpriteTexture, TextureCoord);
}
