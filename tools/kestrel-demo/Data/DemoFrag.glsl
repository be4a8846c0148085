#version 140

uniform vec3 Tint;
out vec4 FragColor;

void main()
{
	FragColor = vec4(Tint, 1.0);
}
